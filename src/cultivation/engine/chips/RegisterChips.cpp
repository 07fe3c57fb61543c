/*
 * Adds the chip config type to the type registry that the caller passes in.
 */
#include "cultivation/engine/chips/RegisterChips.h"

#include "cultivation/engine/chips/PlantV3ProtocolChipConfig.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterChips(TypeRegistry& types) {
  types.Add<PlantV3ProtocolChipConfig>();
}

}  // namespace sprout
