#include "devtools/panels/RegisterPanelsScene.h"

#include "engine/fields/TypeRegistry.h"
#include "devtools/panels/PanelsScene.h"

namespace sprout {

void RegisterPanelsScene(TypeRegistry& types) {
  types.Add<PanelsScene, SampleSkillNode>();
}

}  // namespace sprout
