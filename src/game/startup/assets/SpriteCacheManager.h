#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

// Whether a sprite that was not preloaded may be loaded when it is asked for.
enum class PreloadPolicy { EagerOnly, LazyAllowed };

// Gives screens their sprites by path; a sprite in an atlas goes by the atlas's path, a slash and its name. What is
// preloaded under a tag stays until its last tag is released, and a sprite that is being shown outlives even that.
// Paths and package names are as for AssetManager.
class SpriteCacheManager : public MgrMonoBase<SpriteCacheManager> {
 public:
  // Carried by every resident entry, and never released.
  static constexpr std::string_view InternalAlwaysTag = "__AlwaysResProtected";
  // Carried by every entry that Get had to load.
  static constexpr std::string_view InternalLazyTag = "__LazyLoaded";

  // Null when there is no such sprite.
  std::shared_ptr<Sprite> Get(std::string_view path, bool isLocal = true, std::string_view packageName = {});
  Task<std::shared_ptr<Sprite>> GetAsync(std::string path, bool isLocal = true, std::string packageName = {});

  // These four fail with std::invalid_argument for a blank tag.
  void PreloadAssets(const std::vector<std::string>& paths, std::string_view tag, bool isLocal = true,
                     std::string_view packageName = {}, bool preloadAllSpritesInAtlas = false);
  Task<> PreloadAssetsAsync(std::vector<std::string> paths, std::string tag, bool isLocal = true,
                            std::string packageName = {}, bool preloadAllSpritesInAtlas = false);
  void PreloadImageFolder(std::string_view folder, std::string_view tag, bool isLocal = true,
                          std::string_view packageName = {}, bool preloadAllSpritesInAtlas = false);
  Task<> PreloadImageFolderAsync(std::string folder, std::string tag, bool isLocal = true, std::string packageName = {},
                                 bool preloadAllSpritesInAtlas = false);

  void ReleaseTag(std::string_view tag);
  void ClearAll(bool includeAlwaysRes = false);

  // The sprites of an atlas that is in the cache, in the order of their names whatever the case.
  int GetAtlasSpriteCount(std::string_view atlasPath, bool isLocal = true);
  std::shared_ptr<Sprite> GetAtlasSpriteAt(std::string_view atlasPath, int index, bool isLocal = true);

  PreloadPolicy Policy = PreloadPolicy::LazyAllowed;
  bool LogOnCacheMiss = false;

 protected:
  void InitMgr() override {}

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct Entry {
    AssetHandle Handle;
    bool Protected = false;
    std::set<std::string, std::less<>> Tags;
  };

  struct SpriteEntry : Entry {
    std::shared_ptr<sprout::Sprite> Sprite;
  };

  struct AtlasEntry : Entry {
    std::shared_ptr<SpriteAtlas> Atlas;
    std::vector<std::shared_ptr<Sprite>> OrderedSprites;
    bool OrderedBuilt = false;
  };

  static std::vector<std::string> KeysOfPaths(const std::vector<std::string>& paths, bool isLocal,
                                              std::string_view packageName);
  static std::vector<std::string> KeysOfFolder(std::string_view folder, std::string_view packageName);

  Entry* FindEntry(std::string_view key);
  std::shared_ptr<Sprite> TryGetSpriteFromCache(std::string_view key) const;
  bool NeedsLazyLoad(std::string_view key, std::string_view packageName);
  void ReportMiss(std::string_view key) const;
  void PreloadOneLocationSync(const std::string& key, std::string_view tag, std::string_view packageName);
  Task<> PreloadOneLocationAsync(std::string key, std::string tag, std::string packageName);
  Task<> PreloadInTurnAsync(std::vector<std::string> keys, std::string tag, std::string packageName);
  void CacheLoadedObjectAsEntry(const std::string& key, std::string_view tag, const AssetHandle& handle);
  // False when there is no such entry.
  bool AddTag(std::string_view key, std::string_view tag);
  const std::vector<std::shared_ptr<Sprite>>* EnsureAtlasOrderedSprites(std::string_view atlasPath, bool isLocal);

  // A key is in at most one of the two.
  ByName<SpriteEntry> _sprites;
  ByName<AtlasEntry> _atlases;
  ByName<std::set<std::string>> _keysByTag;
};

}  // namespace sprout
