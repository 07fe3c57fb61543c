#pragma once

#include "engine/ui/graphics/Image.h"

namespace sprout {

// Sizes an image from one given side and its sprite's proportions.
class SpriteAdjust : public Component {
 public:
  // The one on its own node.
  Ref<Image> ImageComponent();

  // Reads the sprite's size again and adjusts.
  void OnRefresh();
  // A null sprite keeps the present one. It does not adjust.
  void SetImage(std::shared_ptr<Sprite> sprite);
  void OnAdjust();

  // With `referenceHAxis` the size is the width, otherwise the height. What is left out stays as it was.
  void SetAdjust(std::shared_ptr<Sprite> sprite, bool referenceHAxis, int customSize);
  void SetAdjust(std::shared_ptr<Sprite> sprite, bool referenceHAxis);
  void SetAdjust(std::shared_ptr<Sprite> sprite, int customSize);
  void SetAdjust(std::shared_ptr<Sprite> sprite) { SetAdjust(std::move(sprite), _referenceHAxis); }

 protected:
  void OnEnable() override;

 private:
  bool _referenceHAxis = false;
  int _customSize_X = 0;
  int _customSize_Y = 0;
  bool _onAutoAdjust = false;
  Ref<Image> _image;
  Vec2 _nativeSize{0};

  FIELDS_DERIVED(SpriteAdjust, Component, _referenceHAxis, _customSize_X, _customSize_Y, _onAutoAdjust)
};

}  // namespace sprout
