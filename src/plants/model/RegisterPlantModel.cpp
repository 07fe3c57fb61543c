#include "plants/model/RegisterPlantModel.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/ProductionPointConfig.h"
#include "plants/model/SlotRewardConfig.h"

namespace sprout {

void RegisterPlantModel(TypeRegistry& types) {
  types.Add<JudgeScoreConfig, ProductionPointConfig, SlotRewardConfig>();
}

}  // namespace sprout
