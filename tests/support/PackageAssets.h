#pragma once

#include <string>
#include <vector>

#include "framework/assets/AssetProvider.h"

namespace sprout {

// Serves the framework straight from the current package, so that a test has tables without starting the game.
class PackageAssets : public AssetProvider {
 public:
  // Makes a new one the AssetProvider.
  static PackageAssets& Use();

  AssetHandle Request(std::string_view path) override;
  std::vector<AssetHandle> RequestFolder(std::string_view folder) override;
  std::shared_ptr<Asset> LoadIfPresent(std::string_view path) override;
  void Unload(std::string_view path) override { Unloaded.emplace_back(path); }

  std::vector<std::string> Unloaded;
};

}  // namespace sprout
