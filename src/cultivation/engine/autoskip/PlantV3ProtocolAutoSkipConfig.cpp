/*
 * Picks the level rows of one protocol and searches them for a level. The span and the pointer
 * look into the config's own vectors, so they hold only while it lives and those vectors stay
 * unchanged.
 */
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"

namespace sprout {

std::span<const ProtocolAutoSkipLevelConfig> PlantV3ProtocolAutoSkipConfig::GetLevelConfigs(
    ProtocolType protocolType) const {
  if (protocolType == ProtocolType::Natural) return naturalLevels;
  if (protocolType == ProtocolType::Precision) return precisionLevels;
  if (protocolType == ProtocolType::Extreme) return extremeLevels;
  return {};
}

const ProtocolAutoSkipLevelConfig* PlantV3ProtocolAutoSkipConfig::TryGetLevelConfig(ProtocolType protocolType,
                                                                                    int level) const {
  const auto rows = GetLevelConfigs(protocolType);
  // Compares the clamped Level(), so a row stored with -2 is found as level 0. Of duplicate levels
  // the first row wins.
  const auto found = std::ranges::find(rows, level, &ProtocolAutoSkipLevelConfig::Level);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace sprout
