#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace sprout {

// A picture within a texture, with its size on the canvas.
class Sprite : public Asset {
 public:
  // Of the whole texture, or of an area of it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<sprout::Texture> texture, float pixelsPerUnit = 1);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<sprout::Texture> texture, PixelRect area,
                                        float pixelsPerUnit = 1);

  Vec2 PixelSize() const { return Size * PixelsPerUnit; }

  std::shared_ptr<sprout::Texture> Texture;
  Rect Uv{{0, 0}, {1, 1}};
  // The native size, in canvas units.
  Vec2 Size{0};
  // A fraction of the size, from the lower left.
  Vec2 Pivot{0.5f};
  // The margins that a sliced image does not stretch, in canvas units.
  Insets Border;
  float PixelsPerUnit = 1;
};

// Sprites by name.
class SpriteAtlas : public Asset {
 public:
  // Null when there is none.
  std::shared_ptr<Sprite> Find(std::string_view name) const;

  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> Sprites;
};

}  // namespace sprout
