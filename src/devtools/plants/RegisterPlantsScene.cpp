/*
 * Adds the plant sheet and the plants scene that uses it to the given registry.
 */
#include "devtools/plants/RegisterPlantsScene.h"

#include "devtools/plants/PlantSheet.h"
#include "devtools/plants/PlantsScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterPlantsScene(TypeRegistry& types) {
  types.Add<PlantSheet, PlantsScene>();
}

}  // namespace sprout
