#pragma once

#include <string>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "plants/skills/LevelNode.h"
#include "plants/skills/SpecialSkill.h"

namespace sprout {

// A level that holds a skill. It unlocks when the protocol reaches it, and a tap opens the tip window, in which
// further levels are bought with research points.
class SkillNode : public LevelNode {
 public:
  // Added to the description of a reached skill that has no further level.
  static constexpr std::string_view MaximumNote = "\n\n<color=orange>已达最大等级</color>";

  // The one selected node, or none.
  static Ref<SkillNode>& currentlySelectedSkill();

  void Init(std::string protocolId, int nodeLevel, std::shared_ptr<SpecialSkill> skill);
  // Without a skill.
  void Init(int nodeLevel) override;
  void SetActiveState(bool active) override;

  // Reads the saved state.
  void SyncDataStatus();
  void RefreshSkillUI();
  void TryAutoUnlockIfReached();
  void OnSkillButtonClick();
  void SelectThisSkill();
  void ShowSkillDetailWindow();

  int RequiredLevel() const { return _nodeLevel; }
  bool IsReached() const { return isLevelReached; }
  bool IsPurchased() const { return isPurchased; }
  // Null for a node without a skill.
  const std::shared_ptr<SpecialSkill>& SkillData() const { return specialSkill; }
  int CurrentLevel() const { return _currentLevel; }

  // These three need a skill.
  bool IsAtMaximum() const { return _currentLevel >= specialSkill->MaxLevel(); }
  std::string TipTitle() const;
  std::string TipDescription() const;

 protected:
  Ref<Image> skillIconSelect;
  Ref<Image> lockedIcon;
  // Says that there is a level to buy.
  Ref<Image> tipIcon;
  Ref<Button> skillButton;
  Ref<Label> levelText;
  std::shared_ptr<SpecialSkill> specialSkill;
  bool isPurchased = false;
  int _currentLevel = 0;
  std::string _protocolId;
  int _nodeLevel = 0;

 private:
  void Upgrade();
  void SaveLevel(int previousLevel, int newLevel, std::string_view changeType);
  Task<> ShowTipAsync(std::string title, std::string description, Callback<> action);

  FIELDS_DERIVED(SkillNode, LevelNode, skillIconSelect, lockedIcon, tipIcon, skillButton, levelText, specialSkill,
                 isPurchased, _currentLevel, _protocolId, _nodeLevel)
};

}  // namespace sprout
