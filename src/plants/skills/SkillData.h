#pragma once

#include <string>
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
  // By protocol colour.
  OrderedMap<std::string, std::vector<SkillSaveState>> ProtocolSkillLevels;
  OrderedMap<std::string, int> CustomIntValues;

  FIELDS(SkillData, ProtocolSkillLevels, CustomIntValues)
};

}  // namespace sprout
