/*
 * Adds three component types in one call: the skills scene and its two samples.
 */
#include "devtools/skills/RegisterSkillsScene.h"

#include "devtools/skills/SkillsScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterSkillsScene(TypeRegistry& types) {
  types.Add<SkillsScene, SkillTreeSample, SeedListSample>();
}

}  // namespace sprout
