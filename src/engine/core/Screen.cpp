/*
 * Fits a screen of fixed width and bounded height into the window, and converts points between the
 * two, turning y over.
 */
#include "engine/core/Screen.h"

#include "engine/core/Singletons.h"

namespace sprout {

Screen& Screen::Get() {
  return Singletons::Get<Screen>();
}

void Screen::SetWindowPixels(glm::ivec2 pixels) {
  pixels = glm::max(pixels, glm::ivec2(1));
  if (pixels == _windowPixels) return;
  _windowPixels = pixels;

  const Vec2 window = pixels;
  // A 960 by 960 window asks for a height of 1080, which is held to 1920. The scale is then 0.5
  // and the viewport 540 by 960, with bars 210 wide on both sides.
  _size = {Width, Clamp(std::round(Width * window.y / window.x), MinHeight, MaxHeight)};
  const float scale = std::min(window.x / _size.x, window.y / _size.y);
  const Vec2 shown = glm::max(glm::round(_size * scale), Vec2(1));
  const Vec2 corner = glm::floor((window - shown) * 0.5f);
  _viewport = {corner, corner + shown};
  Resized.Emit();
}

Vec2 Screen::FromWindow(Vec2 pixel) const {
  const Vec2 fromBottom{pixel.x, float(_windowPixels.y) - pixel.y};
  return (fromBottom - _viewport.Min) / _viewport.Size() * _size;
}

Vec2 Screen::ToWindow(Vec2 point) const {
  const Vec2 fromBottom = _viewport.At(point / _size);
  return {fromBottom.x, float(_windowPixels.y) - fromBottom.y};
}

}  // namespace sprout
