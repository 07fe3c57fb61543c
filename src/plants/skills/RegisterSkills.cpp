#include "plants/skills/RegisterSkills.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/skills/SkillTreeConfig.h"

namespace sprout {

void RegisterSkills(TypeRegistry& types) {
  types.Add<SkillTreeConfig>();
}

}  // namespace sprout
