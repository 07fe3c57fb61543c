/*
 * Makes the progression copy configuration known to the type registry by adding its type.
 */
#include "cultivation/engine/progression/RegisterProgression.h"

#include "cultivation/engine/progression/PlantV3ProgressionCopyConfig.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterProgression(TypeRegistry& types) {
  types.Add<PlantV3ProgressionCopyConfig>();
}

}  // namespace sprout
