/*
 * Adds GameSetup, the component that starts the states, to the given registry.
 */
#include "game/startup/states/RegisterStates.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/states/GameSetup.h"

namespace sprout {

void RegisterStates(TypeRegistry& types) {
  types.Add<GameSetup>();
}

}  // namespace sprout
