#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/assets/Package.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// Loads the game's assets by path, and keeps them until it is told to let go. It can be made only once there is a
// default package (see UseShippedPackage).
//
// A local path lies below ResRootPath. An empty package name means the default package. A load that fails gives
// nothing, and the package reports it: ask CheckLocationValid first about an asset that need not exist.
class AssetManager : public MgrBase<AssetManager> {
 public:
  static constexpr std::string_view ResRootPath = AssetRoot;
  static constexpr std::string_view AlwaysRootPath = "Assets/GameRes/AlwaysRes";

  // Throws std::logic_error while there is no default package.
  AssetManager();

  // One of the resident assets, by its full path or that below AlwaysRootPath, with its extension. Loads nothing.
  template <class T>
  std::shared_ptr<T> LoadAlwaysAsset(std::string_view path, std::string_view /*packageName*/ = {}) const {
    return std::dynamic_pointer_cast<T>(FindResident(path));
  }

  // These keep what they load, by path alone, until UnLoadAsset.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view path, bool isLocal = true, std::string_view packageName = {}) {
    return LoadCached(Complete(path, isLocal), packageName, WantedAsset::Of<T>(), IfMissing::Report).template Get<T>();
  }
  template <class T>
  Task<std::shared_ptr<T>> LoadAssetAsync(std::string path, bool isLocal = true, std::string packageName = {}) {
    const AssetHandle handle = co_await LoadCachedAsync(Complete(path, isLocal), packageName, WantedAsset::Of<T>());
    co_return handle.Get<T>();
  }
  // Every T of a folder; nothing when the folder has no assets at all.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadAssets(std::string_view path, std::string_view packageName = {}) {
    const std::vector<std::string> locations = GetResourceLocation(path);
    if (locations.empty()) return std::nullopt;
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& location : locations) {
      const AssetHandle handle = LoadCached(location, packageName, WantedAsset::Of<T>(), IfMissing::Ignore);
      if (auto asset = handle.Get<T>()) assets.push_back(std::move(asset));
    }
    return assets;
  }
  // The T on the root of each layout of a folder that has one. They are templates, to be cloned.
  template <class T>
  std::optional<std::vector<Ref<T>>> LoadAssetsForComponent(std::string_view path, std::string_view packageName = {}) {
    const auto layouts = LoadAssets<Layout>(path, packageName);
    if (!layouts) return std::nullopt;
    std::vector<Ref<T>> components;
    for (const std::shared_ptr<Layout>& layout : *layouts) {
      if (const Ref<T> component = layout->Root().GetComponent<T>()) components.push_back(component);
    }
    return components;
  }

  // These keep nothing: the handles are the caller's.
  template <class T = Asset>
  AssetHandle LoadAssetRequest(std::string_view path, bool isLocal = true, std::string_view packageName = {}) const {
    // Whatever lies there is loaded; the handle's Get tells whether it is a T.
    return RequirePackage(packageName).Load(Complete(path, isLocal && !path.starts_with(ResRootPath)));
  }
  template <class T = Asset>
  AssetHandle LoadAssetRequestAsync(std::string_view path, bool isLocal = true,
                                    std::string_view packageName = {}) const {
    return RequirePackage(packageName).LoadLater<T>(Complete(path, isLocal));
  }
  // Nothing when the folder has no assets at all.
  template <class T = Asset>
  std::optional<std::vector<AssetHandle>> LoadAssetRequests(std::string_view path, bool isLocal = true,
                                                            std::string_view packageName = {}) const {
    return RequestFolder(Complete(path, isLocal), packageName, WantedAsset::Of<T>());
  }

  void UnLoadAsset(std::string_view path, bool isLocal = true, std::string_view packageName = {});
  void UnLoadAssets(std::string_view path, bool isLocal = true, std::string_view packageName = {});

  // The full paths that begin like the folder's, so "UI/Rank" lists "UI/Ranking" too.
  std::vector<std::string> GetResourceLocation(std::string_view path, std::string_view package = {}) const;
  bool CheckLocationValid(std::string_view path, bool isLocal = true, std::string_view packageName = {}) const;
  // Null when there is none.
  static std::shared_ptr<Package> GetPackage(std::string_view packageName = {});
  static std::string GetCurVersion();

  // Adds the files below a folder of the file system, each from its first "Assets/" on.
  static void LoadLocations(const std::string& path, std::vector<std::string>& paths);
  // False for the side files of editors and version control.
  static bool FilterFile(std::string_view path);

 protected:
  void OnCreateMge() override;

 private:
  using Handles = std::map<std::string, AssetHandle, std::less<>>;

  static std::string Complete(std::string_view path, bool isLocal);
  static Package& RequirePackage(std::string_view packageName);
  std::shared_ptr<Asset> FindResident(std::string_view path) const;
  AssetHandle LoadCached(const std::string& location, std::string_view packageName, WantedAsset wanted,
                         IfMissing ifMissing);
  Task<AssetHandle> LoadCachedAsync(std::string location, std::string packageName, WantedAsset wanted);
  std::optional<std::vector<AssetHandle>> RequestFolder(std::string_view folder, std::string_view packageName,
                                                        WantedAsset wanted) const;

  Handles _assetRequests;
  Handles _alwayAssetRequests;
};

}  // namespace sprout
