/*
 * Drives one node of the skill tree: it shows the node's state, unlocks and upgrades its skill,
 * and opens the tip window. The saved SkillData is the source of truth, and SyncDataStatus copies
 * it into the node's fields, which RefreshSkillUI then draws, so a change is saved, synced and
 * redrawn in that order. All nodes share one selection. Either Init must run first; the one
 * without a skill leaves a plain level mark that ignores clicks.
 */
#include "plants/skills/SkillNode.h"

#include "engine/core/NumberText.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "plants/skills/SkillData.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

struct SkillSelection {
  Ref<SkillNode> Selected;
};

SkillData& SavedSkills() {
  return *Account::Instance()->AccountGameData->SkillTreeData;
}

// Locked and at level 0 when nothing is saved.
SkillSaveState SavedState(std::string_view protocolId, int nodeLevel) {
  return SavedSkills().GetSkillState(protocolId, nodeLevel).value_or(SkillSaveState());
}

}  // namespace

Ref<SkillNode>& SkillNode::currentlySelectedSkill() {
  return Singletons::Get<SkillSelection>().Selected;
}

void SkillNode::Init(std::string protocolId, int nodeLevel, std::shared_ptr<SpecialSkill> skill) {
  _protocolId = std::move(protocolId);
  _nodeLevel = nodeLevel;
  specialSkill = std::move(skill);
  LevelNode::Init(nodeLevel);
  if (activeIcon && specialSkill && specialSkill->icon) activeIcon->SetSprite(specialSkill->icon);
  if (skillButton) {
    // Cleared first, so a node that is initialised again does not answer a click twice.
    skillButton->Clicked.Clear();
    skillButton->Clicked.Add(this, &SkillNode::OnSkillButtonClick);
  }
  // An Init with a skill drops the selection for all nodes, not just this one.
  currentlySelectedSkill() = nullptr;
  SyncDataStatus();
  RefreshSkillUI();
}

void SkillNode::Init(int nodeLevel) {
  // The node may have held another protocol's skill.
  specialSkill = nullptr;
  _nodeLevel = nodeLevel;
  LevelNode::Init(nodeLevel);
  Show(lockedIcon, false);
  Show(skillIconSelect, false);
  if (skillButton) skillButton->Clicked.Clear();
}

void SkillNode::SetActiveState(bool active) {
  LevelNode::SetActiveState(active);
  // The base class hides the icon of an unreached level; a skill node keeps it visible and shows
  // the lock instead.
  Show(activeIcon, true);
  RefreshSkillUI();
}

void SkillNode::SyncDataStatus() {
  if (!specialSkill) return;
  const SkillSaveState saved = SavedState(_protocolId, _nodeLevel);
  isPurchased = saved.isUnlocked || specialSkill->isAutoUnlock;
  Log::Info(
      "[SyncDataStatus] protocol={0} nodeLevel={1} skillName={2} savedUnlocked={3} isAutoUnlock={4} lv={5} "
      "isPurchased={6}",
      _protocolId, _nodeLevel, specialSkill->skillName, BoolToText(saved.isUnlocked),
      BoolToText(specialSkill->isAutoUnlock), saved.currentLevel, BoolToText(isPurchased));
  // An auto-unlocked skill counts as level 1 even when nothing is saved for it.
  _currentLevel = specialSkill->isAutoUnlock ? std::max(saved.currentLevel, 1) : saved.currentLevel;
}

void SkillNode::RefreshSkillUI() {
  // Comes first because it may change isPurchased, which the pictures below depend on.
  TryAutoUnlockIfReached();
  const bool isOwned = specialSkill && isLevelReached && isPurchased;
  Show(skillIconSelect, currentlySelectedSkill() == Ref<SkillNode>(this));
  Show(lockedIcon, !isOwned);
  Show(tipIcon, isOwned && !IsAtMaximum());
  if (levelText) levelText->SetText(fmt::format("{0}Lv.{1}", specialSkill ? specialSkill->skillName : "", _nodeLevel));
}

void SkillNode::TryAutoUnlockIfReached() {
  if (!specialSkill || !isLevelReached || PlantStrategySystem::GetStrategyLevel(_protocolId) < _nodeLevel) return;
  // Asks the saved state and not isPurchased, which isAutoUnlock makes true with nothing saved.
  // Once the unlock is saved, later refreshes skip it.
  if (!SavedState(_protocolId, _nodeLevel).isUnlocked) SaveLevel(0, 1, "auto_unlock");
}

void SkillNode::OnSkillButtonClick() {
  if (!specialSkill) return;
  SyncDataStatus();
  SelectThisSkill();
  RefreshSkillUI();
  ShowSkillDetailWindow();
}

void SkillNode::SelectThisSkill() {
  // The selection moves before the old node is redrawn, as that redraw compares the node with the
  // shared selection to hide its mark.
  const Ref<SkillNode> previous = std::exchange(currentlySelectedSkill(), Ref<SkillNode>(this));
  if (previous) previous->RefreshSkillUI();
  RefreshSkillUI();
}

std::string SkillNode::TipTitle() const {
  const std::string& name = specialSkill->skillName;
  if (!isPurchased) return name;
  return IsAtMaximum() ? name + "Lv.MAX" : fmt::format("{0}Lv.{1}", name, _currentLevel);
}

std::string SkillNode::TipDescription() const {
  const SpecialSkill& skill = *specialSkill;
  if (!isPurchased) return skill.lockedDescription.empty() ? skill.description : skill.lockedDescription;
  try {
    return FormatText(skill.description, skill.GetEffectReadableByLevel(_currentLevel));
  } catch (const std::invalid_argument&) {
    return skill.description;
  }
}

void SkillNode::ShowSkillDetailWindow() {
  if (!specialSkill) return;
  // Taken with the title and the text before the unlock below, so the click that unlocks a skill
  // still shows the locked wording.
  const bool wasAtMaximum = IsAtMaximum();
  std::string title = TipTitle();
  std::string description = TipDescription();
  if (isLevelReached && !isPurchased) {
    SaveLevel(0, 1, "unlock");
    RefreshSkillUI();
  }
  Callback<> action;
  if (isLevelReached && wasAtMaximum) {
    description += MaximumNote;
  } else if (isLevelReached && specialSkill->GetNextLevelUpCost(_currentLevel) >= 1) {
    action = {this, &SkillNode::Upgrade};
  }
  ShowTipAsync(std::move(title), std::move(description), std::move(action));
}

Task<> SkillNode::ShowTipAsync(std::string title, std::string description, Callback<> action) {
  UIManager::Instance()->OpenView(UIPanel::TipWindowPanel);
  co_await NextFrame();
  // The node may have gone during the wait, and the lines below use it.
  if (IsDestroyed()) co_return;
  const Vec2 offset(0, -GetNode().Size().y);
  EventManager::Instance()->SendEvent(GameEventCode::SHOW_TipWindow, title, description, GetNode(), action, offset,
                                      this);
}

void SkillNode::Upgrade() {
  if (!specialSkill) return;
  SyncDataStatus();
  // Read afresh, since the action may run well after the window was opened.
  const int savedLevel = SavedSkills().GetSkillLevel(_protocolId, _nodeLevel);
  if (savedLevel < specialSkill->MaxLevel()) {
    const int cost = specialSkill->GetNextLevelUpCost(savedLevel);
    if (Account::Instance()->AccountGameData->PointCurrency() < cost) {
      UIManagerExtend::OpenPropTip("科研点不足");
      return;
    }
    EventManager::Instance()->SendEvent(GameEventCode::AddRP, -cost);
    SaveLevel(savedLevel, savedLevel + 1, "upgrade");
  }
  RefreshSkillUI();
}

// Needs a specialSkill, as it reads the name without a check. The sync at the end brings the
// node's fields in line, but drawing is left to the caller.
void SkillNode::SaveLevel(int previousLevel, int newLevel, std::string_view changeType) {
  const std::string& name = specialSkill->skillName;
  SavedSkills().SetSkillLevel(_protocolId, _nodeLevel, newLevel, name);
  Account::Instance()->Save(SaveData::Game);
  AnalysisEventMgr::Instance()->TrackSkillUpgrade(_protocolId, _nodeLevel, name, previousLevel, newLevel, changeType);
  SyncDataStatus();
}

}  // namespace sprout
