#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/actions/ActionParser.h"

namespace sprout {

enum class V3ProtocolType { None, Natural, Precision, Extreme };
ENUM_NAMES(V3ProtocolType, None, Natural, Precision, Extreme)

enum class V3SkillNodeType { Resonance, Lv3, Lv6, Lv10 };
ENUM_NAMES(V3SkillNodeType, Resonance, Lv3, Lv6, Lv10)

// One skill of a protocol's skill tree, as it is configured. The player's own level is in SkillData.
struct SpecialSkill {
  // Empty for a name that has no line.
  static std::string BuildReadableLine(std::string_view name, const ActionParser& action);

  bool IsUnlocked() const { return isAutoUnlock || isUnlock; }
  int EffectiveLevel() const { return IsUnlocked() ? std::max(currentLevel, 1) : 0; }
  int MaxLevel() const { return int(upgradeRpCosts.size()) + 1; }

  // A level beyond the list has the last entry's effect, and one below 1 has none.
  std::string GetCurrentEffectValue() const;
  std::vector<ActionParser> GetCurrentLevelParsedActions() const;
  std::vector<ActionParser> GetParsedActionsByLevel(int level) const;
  std::string GetEffectReadableByLevel(int level) const;
  std::string GetCurrentEffectReadable() const { return GetEffectReadableByLevel(currentLevel); }

  // The stage at which it fires.
  int GetFixedTriggerStageIndex() const;
  bool IsPhaseMatch(int currentStageIndex) const { return currentStageIndex == GetFixedTriggerStageIndex(); }

  // The nearest listed cost for a level outside the list; 0 when there is none.
  int GetNextLevelUpCost(int level) const;
  int GetNextLevelUpCost() const { return GetNextLevelUpCost(currentLevel); }

  std::shared_ptr<Sprite> icon;
  std::string skillName;
  // The strategy level of its node: 3, 6 or 10, and 0 for the bond skill.
  int triggerLevel = 0;
  bool isAutoUnlock = false;
  bool isUnlock = false;
  int currentLevel = 0;
  std::string lockedDescription;
  // "{0}" stands for the readable effect.
  std::string description;
  int unlockGoldCost = 0;
  // The research points that take it from level n to the next, at index n - 1.
  std::vector<int> upgradeRpCosts;
  // The actions of level n, at index n - 1.
  std::vector<std::string> levelEffectActions;
  V3ProtocolType protocolType = V3ProtocolType::None;
  V3SkillNodeType nodeType = V3SkillNodeType::Lv3;
  std::string runtimeSkillKey;

  FIELDS(SpecialSkill, icon, skillName, triggerLevel, isAutoUnlock, isUnlock, currentLevel, lockedDescription,
         description, unlockGoldCost, upgradeRpCosts, levelEffectActions, protocolType, nodeType, runtimeSkillKey)
};

}  // namespace sprout
