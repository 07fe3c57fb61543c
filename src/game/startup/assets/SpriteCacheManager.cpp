/*
 * Caches sprites and atlases under normalized keys and drops an entry when its last tag is
 * released. Lookups try the cache, then, if the policy allows, load the sprite's own location and
 * after it the atlas that would hold it. Preloads turn paths or a folder into keys and load each
 * under the caller's tag. Both routes store through CacheLoadedObjectAsEntry, while AddTag keeps
 * an entry's tags and _keysByTag in step, which ReleaseTag relies on.
 */
#include "game/startup/assets/SpriteCacheManager.h"

#include "engine/core/Strings.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/SpriteKeys.h"

// An atlas comes from the package with all its sprites by name, so `preloadAllSpritesInAtlas` has nothing left to do.
namespace sprout {
namespace {

using SpriteKeys::NormalizeKey;
using SpriteKeys::TrySplitAtlasPath;

// Caps the ordered list of an atlas, and with it the count and the indexes; lookups by name are
// not limited.
constexpr size_t MostSpritesOfAnAtlas = 8192;
// A sprite is one line of the manifest. At one a frame, a folder that is a millisecond's work would take seconds.
constexpr int PreloadsPerFrame = 32;

void RequireTag(std::string_view tag) {
  if (IsBlank(tag)) throw std::invalid_argument("[SpriteCacheManager] tag is required for preload/unload.");
}

// Where a sprite may be loaded from: its own location, or else its atlas.
std::vector<std::string> LocationsOf(const std::string& key) {
  // The key itself comes first, so a sprite with a location of its own wins over one of that name
  // in an atlas. A/B/c gives A/B/c and then A/B, unless A/ is all there is before the name or A/B/
  // is the root.
  const auto member = TrySplitAtlasPath(key);
  if (!member) return {key};
  return {key, std::string(member->Parent)};
}

}  // namespace

// Looks in the cache again after each location, so the atlas is loaded only when the sprite's own
// location gave nothing. Under EagerOnly the loop loads nothing, and an uncached sprite ends as a
// reported miss.
std::shared_ptr<Sprite> SpriteCacheManager::Get(std::string_view path, bool isLocal, std::string_view packageName) {
  if (IsBlank(path)) return nullptr;
  const std::string key = NormalizeKey(path, isLocal);
  if (auto sprite = TryGetSpriteFromCache(key)) return sprite;
  for (const std::string& location : LocationsOf(key)) {
    if (NeedsLazyLoad(location, packageName)) PreloadOneLocationSync(location, InternalLazyTag, packageName);
    if (auto sprite = TryGetSpriteFromCache(key)) return sprite;
  }
  ReportMiss(key);
  return nullptr;
}

// Takes its strings by value because the coroutine may go on after the caller's own strings are
// gone.
Task<std::shared_ptr<Sprite>> SpriteCacheManager::GetAsync(std::string path, bool isLocal, std::string packageName) {
  if (IsBlank(path)) co_return nullptr;
  const std::string key = NormalizeKey(path, isLocal);
  if (auto sprite = TryGetSpriteFromCache(key)) co_return sprite;
  for (const std::string& location : LocationsOf(key)) {
    if (NeedsLazyLoad(location, packageName)) {
      co_await PreloadOneLocationAsync(location, std::string(InternalLazyTag), packageName);
    }
    if (auto sprite = TryGetSpriteFromCache(key)) co_return sprite;
  }
  ReportMiss(key);
  co_return nullptr;
}

// The pointer leads into a map node: adding or erasing other entries leaves it good, erasing this
// one does not.
SpriteCacheManager::Entry* SpriteCacheManager::FindEntry(std::string_view key) {
  if (const auto found = _sprites.find(key); found != _sprites.end()) return &found->second;
  if (const auto found = _atlases.find(key); found != _atlases.end()) return &found->second;
  return nullptr;
}

// An atlas's own key gives null here, unless it also reads as a member of another cached atlas.
std::shared_ptr<Sprite> SpriteCacheManager::TryGetSpriteFromCache(std::string_view key) const {
  if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second.Sprite;
  const auto member = TrySplitAtlasPath(key);
  if (!member) return nullptr;
  const auto found = _atlases.find(member->Parent);
  return found == _atlases.end() ? nullptr : found->second.Atlas->Find(member->Name);
}

// The entry check keeps a cached atlas that lacks the wanted name from being loaded again at every
// lookup.
bool SpriteCacheManager::NeedsLazyLoad(std::string_view key, std::string_view packageName) {
  if (Policy != PreloadPolicy::LazyAllowed || FindEntry(key)) return false;
  return AssetManager::Instance()->CheckLocationValid(key, false, packageName);
}

void SpriteCacheManager::ReportMiss(std::string_view key) const {
  if (!LogOnCacheMiss) return;
  Log::Error("[SpriteCacheManager] Cache MISS: '{}'. This should be in a preload manifest/tag.", key);
}

void SpriteCacheManager::PreloadAssets(const std::vector<std::string>& paths, std::string_view tag, bool isLocal,
                                       std::string_view packageName, bool /*preloadAllSpritesInAtlas*/) {
  RequireTag(tag);
  for (const std::string& key : KeysOfPaths(paths, isLocal, packageName)) {
    PreloadOneLocationSync(key, tag, packageName);
  }
}

Task<> SpriteCacheManager::PreloadAssetsAsync(std::vector<std::string> paths, std::string tag, bool isLocal,
                                              std::string packageName, bool /*preloadAllSpritesInAtlas*/) {
  RequireTag(tag);
  co_await PreloadInTurnAsync(KeysOfPaths(paths, isLocal, packageName), tag, packageName);
}

void SpriteCacheManager::PreloadImageFolder(std::string_view folder, std::string_view tag, bool /*isLocal*/,
                                            std::string_view packageName, bool /*preloadAllSpritesInAtlas*/) {
  RequireTag(tag);
  for (const std::string& key : KeysOfFolder(folder, packageName)) {
    PreloadOneLocationSync(key, tag, packageName);
  }
}

Task<> SpriteCacheManager::PreloadImageFolderAsync(std::string folder, std::string tag, bool /*isLocal*/,
                                                   std::string packageName, bool /*preloadAllSpritesInAtlas*/) {
  RequireTag(tag);
  co_await PreloadInTurnAsync(KeysOfFolder(folder, packageName), tag, packageName);
}

std::vector<std::string> SpriteCacheManager::KeysOfPaths(const std::vector<std::string>& paths, bool isLocal,
                                                         std::string_view packageName) {
  const auto isKnown = [&](std::string_view location) {
    return AssetManager::Instance()->CheckLocationValid(location, false, packageName);
  };
  std::vector<std::string> keys;
  for (const std::string& path : paths) {
    if (IsBlank(path)) continue;
    const std::string key = NormalizeKey(path, isLocal);
    const auto member = TrySplitAtlasPath(key);
    // The atlas replaces the path only when the atlas is a valid location and the path is not. If
    // neither is valid, the path is kept and its load is still attempted. Several sprites of one
    // atlas give its key several times; once it is cached, the repeats only find their tag in
    // place.
    const bool isOnlyInAtlas = member && !isKnown(key) && isKnown(member->Parent);
    // Parent points into key, which ends with this pass, so the list needs a string of its own.
    keys.emplace_back(isOnlyInAtlas ? member->Parent : key);
  }
  return keys;
}

std::vector<std::string> SpriteCacheManager::KeysOfFolder(std::string_view folder, std::string_view packageName) {
  if (IsBlank(folder)) return {};
  // No root is put in front here, and the public folder methods ignore their isLocal.
  std::vector<std::string> keys =
      AssetManager::Instance()->GetResourceLocation(NormalizeKey(folder, false), packageName);
  for (std::string& key : keys) {
    // Entries have to be stored in the form that Get looks up.
    key = NormalizeKey(key, false);
  }
  return keys;
}

void SpriteCacheManager::PreloadOneLocationSync(const std::string& key, std::string_view tag,
                                                std::string_view packageName) {
  // AddTag returning true means the entry exists and now carries the tag, so there is nothing to
  // load.
  if (IsBlank(key) || AddTag(key, tag)) return;
  CacheLoadedObjectAsEntry(key, tag, AssetManager::Instance()->LoadAssetRequest(key, false, packageName));
}

Task<> SpriteCacheManager::PreloadOneLocationAsync(std::string key, std::string tag, std::string packageName) {
  if (IsBlank(key) || AddTag(key, tag)) co_return;
  const AssetHandle handle = AssetManager::Instance()->LoadAssetRequestAsync(key, false, packageName);
  co_await handle.Completion();
  // An entry that another load stored meanwhile stays, with its tags.
  if (!AddTag(key, tag)) CacheLoadedObjectAsEntry(key, tag, handle);
}

// Only keys that are not cached count as loads. The 1st, 33rd and 65th of 70 such keys are
// awaited, and the others are loaded on the spot.
Task<> SpriteCacheManager::PreloadInTurnAsync(std::vector<std::string> keys, std::string tag, std::string packageName) {
  int loads = 0;
  for (const std::string& key : keys) {
    if (AddTag(key, tag)) continue;
    if (loads++ % PreloadsPerFrame == 0) {
      co_await PreloadOneLocationAsync(key, tag, packageName);
    } else {
      PreloadOneLocationSync(key, tag, packageName);
    }
  }
}

// A bare texture gets a sprite made from it. A handle that yields none of the three kinds leaves
// the cache unchanged, so a later request can try again.
void SpriteCacheManager::CacheLoadedObjectAsEntry(const std::string& key, std::string_view tag,
                                                  const AssetHandle& handle) {
  if (const auto atlas = handle.Get<SpriteAtlas>()) {
    _atlases[key].Atlas = atlas;
  } else if (const auto sprite = handle.Get<Sprite>()) {
    _sprites[key].Sprite = sprite;
  } else if (const auto texture = handle.Get<Texture>()) {
    _sprites[key].Sprite = Sprite::Create(texture);
  } else {
    return;
  }
  // One of the branches above has just stored this key, so the result is not null.
  Entry& entry = *FindEntry(key);
  entry.Handle = handle;
  entry.Protected = SpriteKeys::IsAlwaysResKey(key);
  // With this tag in the set, releasing other tags never empties it, and ReleaseTag refuses this
  // one. A protected entry therefore leaves only through ClearAll(true).
  if (entry.Protected) entry.Tags.emplace(InternalAlwaysTag);
  AddTag(key, tag);
}

// Adding a tag the entry already has changes nothing and still returns true.
bool SpriteCacheManager::AddTag(std::string_view key, std::string_view tag) {
  Entry* entry = FindEntry(key);
  if (entry && entry->Tags.emplace(tag).second) _keysByTag[std::string(tag)].emplace(key);
  return entry != nullptr;
}

void SpriteCacheManager::ReleaseTag(std::string_view tag) {
  const auto tagged = _keysByTag.find(tag);
  if (tag == InternalAlwaysTag || tagged == _keysByTag.end()) return;
  for (const std::string& key : tagged->second) {
    // Every key listed under a tag has an entry: one is erased here only with its last tag, and
    // ClearAll empties the lists altogether.
    Entry& entry = *FindEntry(key);
    entry.Tags.erase(tagged->first);
    if (!entry.Tags.empty()) continue;
    _sprites.erase(key);
    _atlases.erase(key);
  }
  // The list goes last because the loop reads its keys.
  _keysByTag.erase(tagged);
}

void SpriteCacheManager::ClearAll(bool includeAlwaysRes) {
  const auto goes = [&](const auto& keyed) { return includeAlwaysRes || !keyed.second.Protected; };
  std::erase_if(_sprites, goes);
  std::erase_if(_atlases, goes);
  // Protected entries that stay keep their old tags without a list here; their always tag holds
  // them anyway.
  _keysByTag.clear();
}

// Never loads: an atlas that is not cached gives null, which the two callers turn into 0 and null.
// The pointer is good until the atlas leaves the cache.
const std::vector<std::shared_ptr<Sprite>>* SpriteCacheManager::EnsureAtlasOrderedSprites(std::string_view atlasPath,
                                                                                          bool isLocal) {
  const auto found = _atlases.find(NormalizeKey(atlasPath, isLocal));
  if (found == _atlases.end()) return nullptr;
  AtlasEntry& entry = found->second;
  // The flag, rather than an empty list, marks the work as done, so an atlas without sprites is
  // not gone through again.
  if (std::exchange(entry.OrderedBuilt, true)) return &entry.OrderedSprites;

  // The cap applies before sorting, so a larger atlas keeps the first 8192 in the order of
  // Sprites, not of the sorted names.
  for (const auto& [name, sprite] : entry.Atlas->Sprites) {
    if (entry.OrderedSprites.size() < MostSpritesOfAnAtlas) entry.OrderedSprites.push_back(sprite);
  }
  std::ranges::stable_sort(entry.OrderedSprites, [](const auto& left, const auto& right) {
    return CompareIgnoreCase(left->Name(), right->Name()) < 0;
  });
  return &entry.OrderedSprites;
}

int SpriteCacheManager::GetAtlasSpriteCount(std::string_view atlasPath, bool isLocal) {
  const auto* sprites = EnsureAtlasOrderedSprites(atlasPath, isLocal);
  return sprites ? int(sprites->size()) : 0;
}

std::shared_ptr<Sprite> SpriteCacheManager::GetAtlasSpriteAt(std::string_view atlasPath, int index, bool isLocal) {
  const auto* sprites = EnsureAtlasOrderedSprites(atlasPath, isLocal);
  // With 3 sprites, indexes 0 to 2 give a sprite, while -1 and 3 give null.
  return sprites && index >= 0 && index < int(sprites->size()) ? (*sprites)[size_t(index)] : nullptr;
}

}  // namespace sprout
