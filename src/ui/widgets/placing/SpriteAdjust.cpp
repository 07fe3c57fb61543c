/*
 * Keeps the given side and computes the other from the sprite's native size. The SetAdjust
 * overloads store their choices and end in the one that calls SetImage and then OnAdjust; the
 * order matters, as OnAdjust reads the size that SetImage caches.
 */
#include "ui/widgets/placing/SpriteAdjust.h"

namespace sprout {

Ref<Image> SpriteAdjust::ImageComponent() {
  if (!_image) _image = GetComponent<Image>();
  return _image;
}

void SpriteAdjust::OnEnable() {
  if (_onAutoAdjust) OnRefresh();
}

void SpriteAdjust::OnRefresh() {
  if (ImageComponent()) SetAdjust(nullptr);
}

void SpriteAdjust::SetImage(std::shared_ptr<Sprite> sprite) {
  if (sprite) ImageComponent()->SetSprite(std::move(sprite));
  _nativeSize = ImageComponent()->NativeSize();
}

void SpriteAdjust::OnAdjust() {
  // With no usable native size the node keeps its size, and nothing is divided by zero.
  if (_nativeSize.x <= 0 || _nativeSize.y <= 0) return;
  Vec2 size(_customSize_X, _customSize_Y);
  if (_referenceHAxis) {
    // A 200 by 100 sprite at width 150 gets height 75; fractions are cut off.
    size.y = std::trunc(_nativeSize.y / _nativeSize.x * size.x);
  } else {
    size.x = std::trunc(_nativeSize.x / _nativeSize.y * size.y);
  }
  GetNode().SetSizeDelta(size);
}

void SpriteAdjust::SetAdjust(std::shared_ptr<Sprite> sprite, bool referenceHAxis, int customSize) {
  (referenceHAxis ? _customSize_X : _customSize_Y) = customSize;
  SetAdjust(std::move(sprite), referenceHAxis);
}

void SpriteAdjust::SetAdjust(std::shared_ptr<Sprite> sprite, bool referenceHAxis) {
  _referenceHAxis = referenceHAxis;
  SetImage(std::move(sprite));
  OnAdjust();
}

void SpriteAdjust::SetAdjust(std::shared_ptr<Sprite> sprite, int customSize) {
  SetAdjust(std::move(sprite), _referenceHAxis, customSize);
}

}  // namespace sprout
