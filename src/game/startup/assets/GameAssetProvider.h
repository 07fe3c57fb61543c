#pragma once

#include "framework/assets/AssetProvider.h"

namespace sprout {

// Serves the framework from the AssetManager, which it does not make until it is asked for something.
class GameAssetProvider : public AssetProvider {
 public:
  AssetHandle Request(std::string_view path) override;
  std::vector<AssetHandle> RequestFolder(std::string_view folder) override;
  std::shared_ptr<Asset> LoadIfPresent(std::string_view path) override;
  void Unload(std::string_view path) override;
};

}  // namespace sprout
