/*
 * Adds the two crop configuration types to the registry that the caller passes in.
 */
#include "plants/model/crops/RegisterCrops.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/model/crops/PlantConfig.h"
#include "plants/model/crops/PlantGrowthConfig.h"

namespace sprout {

void RegisterCrops(TypeRegistry& types) {
  types.Add<PlantConfig, PlantGrowthConfig>();
}

}  // namespace sprout
