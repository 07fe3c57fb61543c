/*
 * Resolves asset requests against whichever package is current at each call, prefixing AssetRoot
 * to the requested path or folder.
 */
#include "support/PackageAssets.h"

#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"

namespace sprout {

PackageAssets& PackageAssets::Use() {
  const auto assets = std::make_shared<PackageAssets>();
  Singletons::Put<AssetProvider>(assets);
  // The reference owns nothing, so it stays valid only while the registered pointer keeps the
  // object alive.
  return *assets;
}

AssetHandle PackageAssets::Request(std::string_view path) {
  return Packages::Get().Current().Load(std::string(AssetRoot).append(path));
}

std::vector<AssetHandle> PackageAssets::RequestFolder(std::string_view folder) {
  Package& package = Packages::Get().Current();
  std::vector<AssetHandle> handles;
  for (const std::string& path : package.List(std::string(AssetRoot).append(folder))) {
    // Listed paths are loaded as they come, with no second AssetRoot.
    AssetHandle handle = package.Load(path);
    // Paths that yield no asset are dropped, so the result can be shorter than the listing.
    if (handle.Get()) handles.push_back(std::move(handle));
  }
  return handles;
}

std::shared_ptr<Asset> PackageAssets::LoadIfPresent(std::string_view path) {
  // Unlike in Request, the path goes on without AssetRoot.
  return LoadContent<Asset>(path, IfMissing::Ignore);
}

}  // namespace sprout
