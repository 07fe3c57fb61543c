/*
 * Adds the pass settings to the registry; the level rows are not added separately.
 */
#include "cultivation/engine/autoskip/RegisterAutoSkip.h"

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterAutoSkip(TypeRegistry& types) {
  types.Add<PlantV3ProtocolAutoSkipConfig>();
}

}  // namespace sprout
