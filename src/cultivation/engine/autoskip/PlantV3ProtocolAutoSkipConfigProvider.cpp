/*
 * Keeps the pass settings behind one handle: a config already loaded is returned at once,
 * otherwise the asset is requested and the handle is asked again.
 */
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfigProvider.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/startup/assets/AssetManager.h"

namespace sprout {

std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> PlantV3ProtocolAutoSkipConfigProvider::GetConfig() {
  if (auto config = _handle.Get<PlantV3ProtocolAutoSkipConfig>()) return config;

  const Ref<AssetManager> assets = AssetManager::Instance();
  if (assets->CheckLocationValid(ConfigPath, false)) _handle = assets->LoadAssetRequest(ConfigPath, false);
  if (auto config = _handle.Get<PlantV3ProtocolAutoSkipConfig>()) return config;

  // Lets go of the handle before throwing, so that the next call makes a fresh attempt.
  Release();
  throw std::runtime_error(fmt::format("[PlantV3ProtocolAutoSkipConfigProvider] 未找到协议跳过配置：{}", ConfigPath));
}

}  // namespace sprout
