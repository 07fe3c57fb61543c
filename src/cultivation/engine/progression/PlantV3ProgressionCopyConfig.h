#pragma once

#include <string>
#include <vector>

#include "cultivation/engine/config/ProgressionConfig.h"
#include "framework/settings/SingleScriptableObject.h"

namespace sprout {

// What the level-up screens say. A brief is read at the present level, from 0, and a pop-up at the level reached, from
// 1. Higher levels take the last entry, and an empty text of a pop-up leaves the built-in one.
class PlantV3ProgressionCopyConfig : public SingleScriptableObject<PlantV3ProgressionCopyConfig> {
 public:
  std::vector<UpgradePopupCopyConfig> labUpgradePopupByLevel;
  std::vector<std::string> naturalNextLevelBriefByLevel;
  std::vector<UpgradePopupCopyConfig> naturalUpgradePopupByLevel;
  std::vector<std::string> precisionNextLevelBriefByLevel;
  std::vector<UpgradePopupCopyConfig> precisionUpgradePopupByLevel;
  std::vector<std::string> extremeNextLevelBriefByLevel;
  std::vector<UpgradePopupCopyConfig> extremeUpgradePopupByLevel;

  FIELDS(PlantV3ProgressionCopyConfig, labUpgradePopupByLevel, naturalNextLevelBriefByLevel, naturalUpgradePopupByLevel,
         precisionNextLevelBriefByLevel, precisionUpgradePopupByLevel, extremeNextLevelBriefByLevel,
         extremeUpgradePopupByLevel)
};

}  // namespace sprout
