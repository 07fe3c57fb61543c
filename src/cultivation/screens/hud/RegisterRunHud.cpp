/*
 * Adds the run screen's two HUD component types to the type registry in one call, so that both are
 * known there.
 */
#include "cultivation/screens/hud/RegisterRunHud.h"

#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterRunHud(TypeRegistry& types) {
  types.Add<PlantV3ProtocolChipHud, PlantV3ProtocolEntryLockController>();
}

}  // namespace sprout
