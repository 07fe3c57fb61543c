#pragma once

#include <memory>
#include <string_view>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "engine/assets/AssetHandle.h"

namespace sprout {

// Loads the pass's settings when they are first wanted, and keeps them until it is told to let go.
class PlantV3ProtocolAutoSkipConfigProvider {
 public:
  static constexpr std::string_view ConfigPath =
      "Assets/GameRes/Config/ScriptObject/PlantV3ProtocolAutoSkipConfig.asset";

  // Throws std::runtime_error when there are none.
  std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> GetConfig();
  void Release() { _handle.Release(); }

 private:
  AssetHandle _handle;
};

}  // namespace sprout
