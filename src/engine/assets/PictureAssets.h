#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetSource.h"
#include "engine/render/Picture.h"

namespace sprout {

inline constexpr std::string_view PictureExtension = ".png";
inline constexpr std::string_view AtlasExtension = ".spriteatlas";

enum class PictureUse { Sprite, Texture, RepeatingTexture };

// Where the bake put a picture. It stands in the manifest under the picture's path; only the pages are files.
struct PictureRecord {
  PictureUse Use = PictureUse::Sprite;
  std::string Page;
  PixelRect Area;
  // As in Sprite.
  Vec2 Size{0};
  Vec2 Pivot{0.5f};
  Insets Border;

  // Throws std::runtime_error.
  static PictureRecord Parse(std::string_view line);
  std::string Format() const;
};

// Gives a Sprite, or a Texture for a page and for a picture that was baked as one.
std::shared_ptr<Asset> LoadPicture(const AssetSource& source);
// Gives the SpriteAtlas of the sprites that lie directly in the folder of the same name.
std::shared_ptr<Asset> LoadAtlas(const AssetSource& source);

}  // namespace sprout
