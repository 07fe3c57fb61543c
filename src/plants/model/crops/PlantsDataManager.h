#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "framework/singletons/MgrBase.h"
#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// Hands out the configuration of each crop.
class PlantsDataManager : public MgrBase<PlantsDataManager> {
 public:
  static constexpr std::string_view ConfigPath = "Assets/GameRes/Config/CropConfig";

  // Null, with an error in the log, when the crop has none.
  std::shared_ptr<PlantConfig> GetPlantData(int plantId);

 private:
  void OnCreateMge() override { LoadAllConfigs(); }
  void LoadAllConfigs();

  std::map<int, std::shared_ptr<PlantConfig>> _plantCache;
};

}  // namespace sprout
