/*
 * Adds the types of the skill tree, its nodes and managers and the tip window to the registry that
 * it is given.
 */
#include "plants/skills/RegisterSkills.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/skills/SkillNode.h"
#include "plants/skills/SkillTreeConfig.h"
#include "plants/skills/TipWindowPanel.h"
#include "plants/skills/UpgradeManager.h"

namespace sprout {

void RegisterSkills(TypeRegistry& types) {
  types.Add<SkillTreeConfig, LevelNode, SkillNode, UpgradeManager, GPathProgressController>();
  types.Add<TipWindowPanel>();
}

}  // namespace sprout
