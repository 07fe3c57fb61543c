#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/SavedRecord.h"

namespace sprout {

// How far the player has come with one node of the skill tree.
struct SkillSaveState {
  // The strategy level of the node: 3, 6 or 10, and 0 for the bond skill.
  int triggerLevel = 0;
  std::string skillName;
  bool isUnlocked = false;
  int currentLevel = 0;

  FIELDS(SkillSaveState, triggerLevel, skillName, isUnlocked, currentLevel)
};

// The player's skills, and the counters that they keep from run to run.
struct SkillData {
  std::optional<SkillSaveState> GetSkillState(std::string_view protocolId, int triggerLevel) const;
  // 0 for a skill that has no state.
  int GetSkillLevel(std::string_view protocolId, int triggerLevel) const;
  // A level above 0 unlocks it. Without a name it keeps the one it has.
  void SetSkillLevel(std::string_view protocolId, int triggerLevel, int level, std::string_view optionalSkillName = {});

  int GetCustomInt(std::string_view key, int defaultValue = 0) const;
  void SetCustomInt(std::string_view key, int value);

  // By protocol colour.
  OrderedMap<std::string, std::vector<SkillSaveState>> ProtocolSkillLevels;
  OrderedMap<std::string, int> CustomIntValues;

  FIELDS(SkillData, ProtocolSkillLevels, CustomIntValues)
};

}  // namespace sprout
