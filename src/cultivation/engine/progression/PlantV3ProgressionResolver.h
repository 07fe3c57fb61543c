#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cultivation/engine/config/PlantV3ConfigData.h"

namespace sprout {

// Fits the balance numbers to the institute's level and the protocols' levels.
namespace PlantV3ProgressionResolver {

inline constexpr int MaxProtocolLevel = 10;

// The levels for which a run is played, and the numbers that follow from them.
struct Snapshot {
  // 0 for no protocol.
  int GetProtocolLevel(ProtocolType protocolType) const {
    if (protocolType == ProtocolType::Natural) return NaturalLevel;
    if (protocolType == ProtocolType::Precision) return PrecisionLevel;
    return protocolType == ProtocolType::Extreme ? ExtremeLevel : 0;
  }
  // 1 for no protocol.
  float GetProtocolEntryCostFactor(ProtocolType protocolType) const;
  // What the next level brings, in one line. Empty at the last level.
  std::string GetProtocolNextLevelBrief(ProtocolType protocolType) const;
  // The words for the level that has been reached.
  UpgradePopupCopyConfig GetProtocolUpgradePopup(ProtocolType protocolType) const;
  UpgradePopupCopyConfig GetLabUpgradePopup() const;

  PlantV3ConfigData EffectiveConfig;
  int LabLevel = 1;
  int P1CardCountMin = 3;
  int P1CardCountMax = 5;
  int NaturalLevel = 0;
  int PrecisionLevel = 0;
  int ExtremeLevel = 0;
  float NaturalEntryCostFactor = 1;
  float PrecisionEntryCostFactor = 1;
  float ExtremeEntryCostFactor = 1;
};

// For the levels that the account has now.
Snapshot Resolve(const PlantV3ConfigData& baseConfig);
// Levels out of range take the nearest that exists.
Snapshot Resolve(const PlantV3ConfigData& baseConfig, int labLevel, int naturalLevel, int precisionLevel,
                 int extremeLevel);

// From a protocol's colour or its name, whatever the letter case and the white space around it.
std::optional<ProtocolType> TryResolveProtocolType(std::string_view strategyName);
// The gold for the next level; 0 when there is none.
int GetProtocolUpgradeCost(const PlantV3ConfigData& config, ProtocolType protocolType, int currentLevel);

}  // namespace PlantV3ProgressionResolver

}  // namespace sprout
