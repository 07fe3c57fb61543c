#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"

namespace sprout {

// What the framework needs of the game's asset manager. The game chooses one with Singletons::Put<AssetProvider>.
// Every path is relative to the root of the game's assets, as "Config/Rof/RofCrops.bytes" is.
class AssetProvider {
 public:
  virtual ~AssetProvider() = default;

  // Throws std::logic_error when none has been chosen.
  static AssetProvider& Get();

  // Loads at once, for the caller alone, who releases the handle. A failure shows in the handle.
  virtual AssetHandle Request(std::string_view path) = 0;
  // The same for each asset that loads of those whose path begins with `folder`.
  virtual std::vector<AssetHandle> RequestFolder(std::string_view folder) = 0;
  // Loads at once and keeps the asset until Unload. Null, with nothing logged, when there is none.
  virtual std::shared_ptr<Asset> LoadIfPresent(std::string_view path) = 0;
  virtual void Unload(std::string_view path) = 0;
};

}  // namespace sprout
