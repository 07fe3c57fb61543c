#include "game/startup/assets/GameAssetProvider.h"

#include "game/startup/assets/AssetManager.h"

namespace sprout {

AssetHandle GameAssetProvider::Request(std::string_view path) {
  return AssetManager::Instance()->LoadAssetRequest(path);
}

std::vector<AssetHandle> GameAssetProvider::RequestFolder(std::string_view folder) {
  return AssetManager::Instance()->LoadAssetRequests(folder).value_or(std::vector<AssetHandle>());
}

std::shared_ptr<Asset> GameAssetProvider::LoadIfPresent(std::string_view path) {
  const Ref<AssetManager> assets = AssetManager::Instance();
  return assets->CheckLocationValid(path) ? assets->LoadAsset<Asset>(path) : nullptr;
}

void GameAssetProvider::Unload(std::string_view path) {
  AssetManager::Instance()->UnLoadAsset(path);
  // The package keeps whatever it has loaded until it is told to look for what nobody holds.
  AssetManager::GetPackage()->UnloadUnused();
}

}  // namespace sprout
