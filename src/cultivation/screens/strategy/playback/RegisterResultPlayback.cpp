/*
 * Adds PlantAnimHudAttrSlot and PlantAnimTextConfig to the caller's type registry in one call; the
 * panel itself is registered by RegisterResultHud.
 */
#include "cultivation/screens/strategy/playback/RegisterResultPlayback.h"

#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterResultPlayback(TypeRegistry& types) {
  types.Add<PlantAnimHudAttrSlot, PlantAnimTextConfig>();
}

}  // namespace sprout
