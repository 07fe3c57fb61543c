#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the sprite cache: full paths with forward slashes and no extension.
namespace sprout::SpriteKeys {

// A key read as a sprite within an atlas. Both parts point into the key.
struct AtlasMember {
  std::string_view Parent;
  std::string_view Name;
};

std::string NormalizeKey(std::string_view path, bool isLocal);
std::optional<AtlasMember> TrySplitAtlasPath(std::string_view key);
bool IsAlwaysResKey(std::string_view key);

}  // namespace sprout::SpriteKeys
