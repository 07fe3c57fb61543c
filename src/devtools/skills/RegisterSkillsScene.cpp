#include "devtools/skills/RegisterSkillsScene.h"

#include "engine/fields/TypeRegistry.h"
#include "devtools/skills/SkillsScene.h"

namespace sprout {

void RegisterSkillsScene(TypeRegistry& types) {
  types.Add<SkillsScene, SkillTreeSample, SeedListSample>();
}

}  // namespace sprout
