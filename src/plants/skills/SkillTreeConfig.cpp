/*
 * Linear searches through the configured skill trees by strategy name, strategy type or trigger
 * level; the first match wins, and a miss gives null or an empty list.
 */
#include "plants/skills/SkillTreeConfig.h"

#include <algorithm>

namespace sprout {

std::shared_ptr<SpecialSkill> StrategySkills::FindSpecialSkill(int triggerLevel) const {
  for (const std::shared_ptr<SpecialSkill>& skill : specialSkills) {
    // Empty entries in the list are passed over rather than dereferenced.
    if (skill && skill->triggerLevel == triggerLevel) return skill;
  }
  return nullptr;
}

const StrategySkills* SkillTreeConfig::GetStrategyGroup(std::string_view strategyName) const {
  const auto group = std::ranges::find(strategySkillGroups, strategyName, &StrategySkills::strategyName);
  // The pointer leads into strategySkillGroups, so changing that vector can leave it dangling.
  return group == strategySkillGroups.end() ? nullptr : &*group;
}

const StrategySkills* SkillTreeConfig::GetStrategyGroup(StrategyType type) const {
  const auto group = std::ranges::find(strategySkillGroups, type, &StrategySkills::strategyType);
  return group == strategySkillGroups.end() ? nullptr : &*group;
}

std::vector<std::shared_ptr<SpecialSkill>> SkillTreeConfig::GetSpecialSkillsByStrategy(
    std::string_view strategyName) const {
  const StrategySkills* group = GetStrategyGroup(strategyName);
  if (!group) return {};
  return group->specialSkills;
}

}  // namespace sprout
