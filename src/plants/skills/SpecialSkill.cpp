#include "plants/skills/SpecialSkill.h"

#include "engine/core/Math.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

int SpecialSkill::GetNextLevelUpCost(int level) const {
  return upgradeRpCosts.empty() ? 0 : upgradeRpCosts[Clamp(level, 1, int(upgradeRpCosts.size())) - 1];
}

std::string SpecialSkill::GetEffectReadableByLevel(int) const {
  NotBuilt();
  return {};
}

}  // namespace sprout
