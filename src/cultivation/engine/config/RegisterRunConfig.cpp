/*
 * Adds the type of the protocol feedback settings to the registry the caller passes in.
 */
#include "cultivation/engine/config/RegisterRunConfig.h"

#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterRunConfig(TypeRegistry& types) {
  types.Add<PlantV3ProtocolFeedbackConfig>();
}

}  // namespace sprout
