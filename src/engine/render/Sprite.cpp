/*
 * Makes sprites from a whole texture or an area of it, and finds them by name in an atlas.
 */
#include "engine/render/Sprite.h"

namespace sprout {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<sprout::Texture> texture, float pixelsPerUnit) {
  // Measured first, because the move below empties `texture`.
  const PixelRect whole{0, 0, texture->Width(), texture->Height()};
  return Create(std::move(texture), whole, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<sprout::Texture> texture, PixelRect area, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->Uv = texture->UvOf(area);
  // An area of 64 by 32 pixels at 2 pixels per unit becomes 32 by 16 units.
  sprite->Size = Vec2(area.Width, area.Height) / pixelsPerUnit;
  sprite->PixelsPerUnit = pixelsPerUnit;
  sprite->Texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto found = Sprites.find(name);
  return found == Sprites.end() ? nullptr : found->second;
}

}  // namespace sprout
