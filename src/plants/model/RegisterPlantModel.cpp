/*
 * Adds the plant model's four configuration types to the registry it is given, then passes the
 * same registry on for the crop types.
 */
#include "plants/model/RegisterPlantModel.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/model/GrowthOptions.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/ProductionPointConfig.h"
#include "plants/model/SlotRewardConfig.h"
#include "plants/model/crops/RegisterCrops.h"

namespace sprout {

void RegisterPlantModel(TypeRegistry& types) {
  types.Add<GrowthOptionConfig, JudgeScoreConfig, ProductionPointConfig, SlotRewardConfig>();
  RegisterCrops(types);
}

}  // namespace sprout
