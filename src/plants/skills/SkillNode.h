#pragma once

#include "engine/scene/Component.h"
#include "plants/skills/SpecialSkill.h"

namespace sprout {

// A mark on a protocol's row of levels.
class LevelNode : public Component {
 public:
  int level = 0;
  bool isLevelReached = false;

  FIELDS_DERIVED(LevelNode, Component, level, isLevelReached)
};

// One that holds a skill.
class SkillNode : public LevelNode {
 public:
  int RequiredLevel() const { return _nodeLevel; }
  bool IsReached() const { return isLevelReached; }
  bool IsPurchased() const { return isPurchased; }
  // Null for a node without a skill.
  const std::shared_ptr<SpecialSkill>& SkillData() const { return specialSkill; }
  int CurrentLevel() const { return _currentLevel; }

 protected:
  std::shared_ptr<SpecialSkill> specialSkill;
  bool isPurchased = false;
  int _currentLevel = 0;
  int _nodeLevel = 0;

  FIELDS_DERIVED(SkillNode, LevelNode, specialSkill, isPurchased, _currentLevel, _nodeLevel)
};

}  // namespace sprout
