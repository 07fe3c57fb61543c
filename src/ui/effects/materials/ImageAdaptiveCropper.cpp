/*
 * Cuts the middle out of a texture so that it fits the image's rectangle undistorted, and resizes
 * that image to cover a mask. SetAdjustTexture picks the part and keeps the cut copy in
 * _texture2D; AdjustImage takes its proportions from there, so it does nothing before a first cut.
 */
#include "ui/effects/materials/ImageAdaptiveCropper.h"

#include "engine/core/Numbers.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace sprout {

Ref<Image> ImageAdaptiveCropper::Image() {
  if (!_image) _image = GetComponent<sprout::Image>();
  return _image;
}

std::shared_ptr<Texture> ImageAdaptiveCropper::TextureCutOut(const Texture& texture, int offsetX, int offsetY,
                                                             float width, float height) {
  const Picture source = texture.ToPicture();
  Picture part(glm::max(glm::ivec2(CeilToInt(width), CeilToInt(height)), 1));
  // Offsets count from the bottom, Picture rows from the top: in a source 100 high, offsetY 20 and
  // a part 50 high start at row 30.
  const int top = source.Height() - offsetY - part.Height();
  for (int y = 0; y < part.Height(); ++y) {
    for (int x = 0; x < part.Width(); ++x) {
      part.At(x, y) = source.At(Clamp(offsetX + x, 0, source.Width() - 1), Clamp(top + y, 0, source.Height() - 1));
    }
  }
  return std::make_shared<Texture>(part);
}

void ImageAdaptiveCropper::SetAdjustTexture(const std::shared_ptr<Texture>& texture) {
  const Vec2 frame = glm::abs(RectTransform().Size());
  if (!texture || frame.x == 0 || frame.y == 0) return;
  const Vec2 whole = texture->Size();
  // A 400x100 frame is wider than a 200x200 texture, so the full width stays and the height
  // shrinks to 50, cut 75 from the bottom.
  const bool frameIsWider = frame.x / frame.y > whole.x / whole.y;
  const Vec2 part =
      frameIsWider ? Vec2(whole.x, whole.x * frame.y / frame.x) : Vec2(whole.y * frame.x / frame.y, whole.y);
  const Vec2 offset = (whole - part) * 0.5f;
  _texture2D = TextureCutOut(*texture, FloorToInt(offset.x), FloorToInt(offset.y), part.x, part.y);
  SetTexture(Sprite::Create(_texture2D));
}

void ImageAdaptiveCropper::AdjustImage(Vec2 maskSize) {
  const Vec2 mask = glm::abs(maskSize);
  if (!_texture2D || mask.x == 0 || mask.y == 0) return;
  const float aspect = float(_texture2D->Width()) / float(_texture2D->Height());
  RectTransform().SetSize(mask.x / mask.y > aspect ? Vec2(mask.x, mask.x / aspect) : Vec2(mask.y * aspect, mask.y));
  RectTransform().SetAnchoredPosition(Vec2(0));
}

}  // namespace sprout
