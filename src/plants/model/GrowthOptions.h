#pragma once

#include <string>
#include <vector>

#include "framework/json/SavedRecord.h"

namespace sprout {

// What the player may adjust at a growth stage.
class GrowthOptionConfig {
 public:
  enum class EType { Light, Temperature, Humidity, Gravity, Nutrient, Radiation, Oxygen };
};
ENUM_NAMES(GrowthOptionConfig::EType, Light, Temperature, Humidity, Gravity, Nutrient, Radiation, Oxygen)

// The state of one growth option's menu.
struct GrowthOptionMenuData {
  int StageId = 0;
  GrowthOptionConfig::EType OptionType = GrowthOptionConfig::EType::Light;
  int CurIndex = 0;
  // The multiplier of each option of the stage.
  std::vector<float> OptionsIdOffset;
  std::string ImagePath;

  FIELDS(GrowthOptionMenuData, StageId, OptionType, CurIndex, OptionsIdOffset, ImagePath)
};

}  // namespace sprout
