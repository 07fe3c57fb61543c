#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace sprout {

// The part of the window that shows the game.
//
// A screen point is in canvas units, from the lower left corner with y up, whatever the window's size. So the screen
// is always 1080 wide, and from 1920 to 2400 high; a window of another shape gets bars. Only the host and the renderer
// deal in pixels.
class Screen {
 public:
  static constexpr float Width = 1080;
  static constexpr float MinHeight = 1920;
  static constexpr float MaxHeight = 2400;

  static Screen& Get();

  Signal<> Resized;

  Vec2 Size() const { return _size; }
  void SetWindowPixels(glm::ivec2 pixels);
  glm::ivec2 WindowPixels() const { return _windowPixels; }
  // The screen within the window, in whole pixels from the lower left.
  Rect Viewport() const { return _viewport; }
  float PixelsPerUnit() const { return _viewport.Width() / Width; }
  // Of the display the window is on; 0 when it is not known.
  float Dpi() const { return _dpi; }
  void SetDpi(float dpi) { _dpi = dpi; }

  // Window pixels count from the top left, y down.
  Vec2 FromWindow(Vec2 pixel) const;
  Vec2 ToWindow(Vec2 point) const;

 private:
  glm::ivec2 _windowPixels{540, 960};
  Rect _viewport{{0, 0}, {540, 960}};
  Vec2 _size{Width, MinHeight};
  float _dpi = 0;
};

}  // namespace sprout
