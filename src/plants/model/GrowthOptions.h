#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/SavedRecord.h"
#include "framework/settings/SingleScriptableObject.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {

struct GrowthOptionMenuData;
struct RofGrowthStagesRow;

// What the player may adjust at a growth stage, as the tables of stages and of options have it.
class GrowthOptionConfig : public SingleScriptableObject<GrowthOptionConfig> {
 public:
  enum class EType { Light, Temperature, Humidity, Gravity, Nutrient, Radiation, Oxygen };

  static constexpr int NoStage = -1;

  static std::string GetGrowthOptionName(EType type);
  static std::vector<const RofGrowthStagesRow*> GetAllStageWithCropId(int cropId);
  static int GetStageId(int cropId, int stageIndex);
  static std::vector<EType> GetAvailableGrowthTypes(int cropId, int stageIndex);
  static std::vector<EType> GetAvailableGrowthTypesForStage(int cropId, int stageIndex) {
    return GetAvailableGrowthTypes(cropId, stageIndex);
  }
  static std::string GetFieldValueByType(const RofGrowthStagesRow& row, EType type);
  static std::vector<float> DecodeRangeSignNumList(std::string_view text);
  // The multiplier of each option; never empty.
  static std::vector<float> GetGrowthOptionOffset(int cropId, int stageIndex, EType type);
  static std::vector<const RofGrowthOptionsRow*> GetOptionId(EType type);
  static std::string GetImagePath(EType type);
  static std::shared_ptr<GrowthOptionMenuData> CreateGrowthOptionData(int cropId, int stageIndex, EType type,
                                                                      int defaultIndex);

  FIELDS(GrowthOptionConfig)
};
ENUM_NAMES(GrowthOptionConfig::EType, Light, Temperature, Humidity, Gravity, Nutrient, Radiation, Oxygen)

// The state of one growth option's menu.
struct GrowthOptionMenuData {
  const std::vector<const RofGrowthOptionsRow*>& GrowthOption() const;
  // What the chosen option adds to the stats. Throws std::out_of_range when none is chosen.
  PlantBaseData GetPlantPerData() const;

  int StageId = 0;
  GrowthOptionConfig::EType OptionType = GrowthOptionConfig::EType::Light;
  int CurIndex = 0;
  // The multiplier of each option of the stage.
  std::vector<float> OptionsIdOffset;
  std::string ImagePath;

 private:
  mutable std::vector<const RofGrowthOptionsRow*> _growthOption;

  FIELDS(GrowthOptionMenuData, StageId, OptionType, CurIndex, OptionsIdOffset, ImagePath)
};

}  // namespace sprout
