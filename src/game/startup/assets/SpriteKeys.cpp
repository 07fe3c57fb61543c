/*
 * Brings different spellings of a path to one cache key and reads the parts of such keys.
 */
#include "game/startup/assets/SpriteKeys.h"

#include "engine/core/Strings.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout::SpriteKeys {
namespace {

constexpr std::string_view Root = AssetManager::ResRootPath;
constexpr std::string_view KnownExtensions[] = {".png", ".jpg", ".jpeg", ".tga", ".psd", ".spriteatlas", ".asset"};

std::string NormalizeSlashes(std::string_view path) {
  return ReplaceAll(Trim(path), "\\", "/");
}

void StripKnownExtension(std::string& path) {
  for (const std::string_view extension : KnownExtensions) {
    // Stops after one extension, so icon.png.asset becomes icon.png.
    if (EndsWithIgnoreCase(path, extension)) return path.resize(path.size() - extension.size());
  }
}

}  // namespace

// With isLocal, " UI\Icons\star.PNG " becomes the root followed by UI/Icons/star. A key that
// already starts with the root does not get it twice.
std::string NormalizeKey(std::string_view path, bool isLocal) {
  std::string key = NormalizeSlashes(path);
  StripKnownExtension(key);
  if (isLocal && !key.starts_with(Root)) key.insert(0, Root);
  while (key.ends_with('/')) {
    key.pop_back();
  }
  return key;
}

std::optional<AtlasMember> TrySplitAtlasPath(std::string_view key) {
  const size_t slash = key.rfind('/');
  // Both parts must be non-empty: "star", "/star" and "UI/" give nothing.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == key.size()) return std::nullopt;
  // What lies directly under the root has no atlas, as the root is only a folder.
  if (key.substr(0, slash + 1) == Root) return std::nullopt;
  return AtlasMember{key.substr(0, slash), key.substr(slash + 1)};
}

bool IsAlwaysResKey(std::string_view key) {
  return key.starts_with(AssetManager::AlwaysRootPath);
}

}  // namespace sprout::SpriteKeys
