/*
 * Adds the quests scene's component type to the registry the caller passes.
 */
#include "devtools/quests/RegisterQuestsScene.h"

#include "devtools/quests/QuestsScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterQuestsScene(TypeRegistry& types) {
  types.Add<QuestsScene>();
}

}  // namespace sprout
