#pragma once

#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// One skill of a protocol's skill tree, as it is configured.
struct SpecialSkill {
  std::string skillName;
  std::string lockedDescription;
  // "{0}" stands for the readable effect.
  std::string description;
  // The research points that take it from level n to the next, at index n - 1.
  std::vector<int> upgradeRpCosts;

  // The nearest listed cost for a level outside the list; 0 when there is none.
  int GetNextLevelUpCost(int level) const;
  std::string GetEffectReadableByLevel(int level) const;

  FIELDS(SpecialSkill, skillName, lockedDescription, description, upgradeRpCosts)
};

}  // namespace sprout
