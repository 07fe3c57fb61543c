/*
 * Adds the panels scene and its sample skill node to the given registry.
 */
#include "devtools/panels/RegisterPanelsScene.h"

#include "devtools/panels/PanelsScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterPanelsScene(TypeRegistry& types) {
  types.Add<PanelsScene, SampleSkillNode>();
}

}  // namespace sprout
