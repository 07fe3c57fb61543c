#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "plants/skills/SpecialSkill.h"

namespace sprout {

enum class StrategyType { Nature, Precision, Extreme };
ENUM_NAMES(StrategyType, Nature, Precision, Extreme)

// The skill tree of one protocol.
struct StrategySkills {
  // The first of that trigger level, or null.
  std::shared_ptr<SpecialSkill> FindSpecialSkill(int triggerLevel) const;

  std::shared_ptr<Sprite> icon;
  StrategyType strategyType = StrategyType::Nature;
  // "GREEN", "BLUE" or "RED".
  std::string strategyName;
  // Fires once the strategy has been chosen three times in a run.
  std::shared_ptr<SpecialSkill> bondSkill;
  std::string resonanceSkillName;
  std::vector<std::shared_ptr<SpecialSkill>> specialSkills;

  FIELDS(StrategySkills, icon, strategyType, strategyName, bondSkill, resonanceSkillName, specialSkills)
};

// The skill trees of all protocols.
class SkillTreeConfig : public Asset {
 public:
  // Null when there is none. The name's case counts.
  const StrategySkills* GetStrategyGroup(std::string_view strategyName) const;
  const StrategySkills* GetStrategyGroup(StrategyType type) const;
  std::vector<std::shared_ptr<SpecialSkill>> GetSpecialSkillsByStrategy(std::string_view strategyName) const;

  std::vector<StrategySkills> strategySkillGroups;

  FIELDS(SkillTreeConfig, strategySkillGroups)
};

}  // namespace sprout
