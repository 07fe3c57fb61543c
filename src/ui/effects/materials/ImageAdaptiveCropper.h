#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// Fills an image, by default the one on its node, with a texture of any shape, and never stretches it.
class ImageAdaptiveCropper : public Component {
 public:
  // A new texture of that part, counted from the lower left. Beyond the source its edge repeats.
  static std::shared_ptr<Texture> TextureCutOut(const Texture& texture, int offsetX, int offsetY, float width,
                                                float height);

  // Shows the largest middle part that has the shape of the image.
  void SetAdjustTexture(const std::shared_ptr<Texture>& texture);
  // Gives the image the shape of the last part cut out, just large enough to cover the mask.
  void AdjustImage(Vec2 maskSize);
  void SetTexture(std::shared_ptr<Sprite> sprite) { Image()->SetSprite(std::move(sprite)); }
  // Does not adjust.
  void SetTextureAndAdjust(std::shared_ptr<Sprite> sprite, Vec2) { SetTexture(std::move(sprite)); }

  Ref<sprout::Image> Image();
  Node& RectTransform() { return Image()->GetNode(); }
  const std::shared_ptr<Texture>& Texture2D() const { return _texture2D; }

 private:
  Ref<sprout::Image> _image;
  std::shared_ptr<Texture> _texture2D;

  FIELDS_DERIVED(ImageAdaptiveCropper, Component, _image)
};

}  // namespace sprout
