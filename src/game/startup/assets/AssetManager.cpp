/*
 * Finds, loads and lists assets through the packages, and holds two sets of handles. The resident
 * ones are loaded once when the manager is created and stay for as long as it does; the others
 * gather as they are asked for and go with UnLoadAsset. Both are keyed by full path, so local
 * paths pass through Complete before a lookup.
 */
#include "game/startup/assets/AssetManager.h"

#include "engine/assets/Packages.h"
#include "engine/core/Strings.h"
#include "engine/system/Files.h"

namespace sprout {

AssetManager::AssetManager() {
  // Made any sooner, it would be without its resident assets for the whole run.
  RequirePackage({});
}

void AssetManager::OnCreateMge() {
  // AlwaysRootPath is already a full path, hence false: the local root must not be put before it.
  const auto resident = LoadAssetRequests(AlwaysRootPath, false);
  if (!resident) return;
  for (const AssetHandle& handle : *resident) {
    _alwayAssetRequests.emplace(handle.Path(), handle);
  }
}

std::string AssetManager::Complete(std::string_view path, bool isLocal) {
  return std::string(isLocal ? ResRootPath : "").append(path);
}

std::shared_ptr<Package> AssetManager::GetPackage(std::string_view packageName) {
  return packageName.empty() ? Packages::Get().Default() : Packages::Get().Find(packageName);
}

Package& AssetManager::RequirePackage(std::string_view packageName) {
  if (const std::shared_ptr<Package> package = GetPackage(packageName)) return *package;
  if (packageName.empty()) throw std::logic_error("[AssetManager] There is no default package yet.");
  throw std::logic_error(fmt::format("[AssetManager] There is no package named {}.", packageName));
}

std::string AssetManager::GetCurVersion() {
  // Asks GetPackage, not RequirePackage, so that a call before there is a package gives an empty
  // string and does not throw.
  const std::shared_ptr<Package> package = GetPackage();
  return package ? package->Version() : std::string();
}

std::shared_ptr<Asset> AssetManager::FindResident(std::string_view path) const {
  std::string location(path);
  // "Config/GameConstConfig.asset" becomes
  // "Assets/GameRes/AlwaysRes/Config/GameConstConfig.asset", the form of the keys.
  if (!Contains(path, AlwaysRootPath)) {
    location = fmt::format("{}{}{}", AlwaysRootPath, path.starts_with('/') ? "" : "/", path);
  }
  const auto found = _alwayAssetRequests.find(location);
  return found == _alwayAssetRequests.end() ? nullptr : found->second.Get();
}

AssetHandle AssetManager::LoadCached(const std::string& location, std::string_view packageName, WantedAsset wanted,
                                     IfMissing ifMissing) {
  // A hit is answered before the package is looked up.
  if (const auto found = _assetRequests.find(location); found != _assetRequests.end()) return found->second;
  const AssetHandle handle = RequirePackage(packageName).Load(location, wanted, ifMissing);
  // A failed load is not kept, so the next call tries again.
  if (handle.Get()) _assetRequests[location] = handle;
  return handle;
}

// The strings are taken by value because the coroutine still needs the location after it has been
// suspended, when the caller's may be gone. The entry is made only after the wait, so two
// overlapping calls for one path both start a load.
Task<AssetHandle> AssetManager::LoadCachedAsync(std::string location, std::string packageName, WantedAsset wanted) {
  if (const auto found = _assetRequests.find(location); found != _assetRequests.end()) co_return found->second;
  const AssetHandle handle = RequirePackage(packageName).LoadLater(location, wanted, IfMissing::Report);
  co_await handle.Completion();
  // This also releases the handle of a load that overlapped.
  if (handle.Get()) _assetRequests[location] = handle;
  co_return handle;
}

std::optional<std::vector<AssetHandle>> AssetManager::RequestFolder(std::string_view folder,
                                                                    std::string_view packageName,
                                                                    WantedAsset wanted) const {
  const std::vector<std::string> locations = GetResourceLocation(folder);
  if (locations.empty()) return std::nullopt;
  std::vector<AssetHandle> handles;
  for (const std::string& location : locations) {
    AssetHandle handle = RequirePackage(packageName).Load(location, wanted, IfMissing::Ignore);
    // Assets that do not load as the wanted kind are left out, so a folder can give an empty list,
    // which is not the same as nothing.
    if (handle.Get()) handles.push_back(std::move(handle));
  }
  return handles;
}

void AssetManager::UnLoadAsset(std::string_view path, bool isLocal, std::string_view /*packageName*/) {
  // Drops only the manager's own handle; anyone else who holds the asset keeps it.
  _assetRequests.erase(Complete(path, isLocal));
}

void AssetManager::UnLoadAssets(std::string_view path, bool isLocal, std::string_view packageName) {
  const std::vector<std::string> locations = GetResourceLocation(Complete(path, isLocal));
  if (locations.empty()) return;
  for (const std::string& location : locations) {
    // The listed locations are full paths, so they must not be completed again.
    UnLoadAsset(location, false, packageName);
  }
  // Comes after the loop, since until then the manager's handles would still hold the assets.
  RequirePackage(packageName).UnloadUnused();
}

std::vector<std::string> AssetManager::GetResourceLocation(std::string_view path, std::string_view package) const {
  std::string prefix = Complete(path, !path.starts_with(ResRootPath));
  // Without its slash "UI/Rank/" lists the same as "UI/Rank", so a slash does not narrow the
  // search to that folder.
  if (prefix.ends_with('/')) prefix.pop_back();
  return RequirePackage(package).List(prefix);
}

bool AssetManager::CheckLocationValid(std::string_view path, bool isLocal, std::string_view packageName) const {
  return RequirePackage(packageName).Contains(Complete(path, isLocal));
}

void AssetManager::LoadLocations(const std::string& path, std::vector<std::string>& paths) {
  if (!Files::IsFolder(path)) return;
  // An absolute path has "Assets/" in it even when the given one is relative to a folder further
  // down.
  for (const std::filesystem::path& entry : Files::List(std::filesystem::absolute(path))) {
    if (Files::IsFolder(entry)) {
      LoadLocations(entry.string(), paths);
    } else if (FilterFile(entry.string())) {
      // The slashes are turned before the search, so "C:\game\Assets\UI\a.png" is found and gives
      // "Assets/UI/a.png".
      const std::string name = ReplaceAll(entry.string(), "\\", "/");
      const size_t start = name.find("Assets/");
      paths.push_back(start == std::string::npos ? name : name.substr(start));
    }
  }
}

bool AssetManager::FilterFile(std::string_view path) {
  // The marks count anywhere in the path, so a folder with ".meta" in its name hides its files
  // too.
  return !ContainsIgnoreCase(path, ".meta") && !ContainsIgnoreCase(path, ".keep");
}

}  // namespace sprout
