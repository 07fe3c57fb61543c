/*
 * Turns an entry's conditions into the look and behaviour of one button. Start registers with
 * ButtonUnlockManager, listens for Update_View and runs Initialize, which picks the entry and
 * forces a first ApplyState. Later refreshes evaluate the conditions again and pass through
 * ApplyState, which acts only on a change. Clicks come from the button's owner and at most open a
 * tip.
 */
#include "home/unlock/ButtonUnlockController.h"

#include "engine/scene/Node.h"
#include "home/unlock/ButtonUnlockManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"

namespace sprout {

void ButtonUnlockController::ResolveReferences() {
  // References that are already set are kept, so calling this again from Initialize does no harm.
  if (!TargetButton) TargetButton = GetComponent<Button>();
  if (!TargetImage) TargetImage = GetComponent<Image>();
  if (!LockImage) {
    if (const Ref<Node> lock = GetNode().Find("Lock")) LockImage = lock->GetComponent<Image>();
  }
}

void ButtonUnlockController::Start() {
  ResolveReferences();
  ButtonUnlockManager::Instance()->RegisterController(this);
  EventManager::Instance()->BindEvent(GameEventCode::Update_View, {this, &ButtonUnlockController::OnUpdateView});
  Initialize();
  _started = true;
}

void ButtonUnlockController::OnEnable() {
  // RefreshAllButtons skips inactive nodes, so a button that returns catches up here. The first
  // enable comes before Start and is left to it.
  if (_started && _initialised) RefreshUnlockState();
}

void ButtonUnlockController::OnDestroy() {
  if (ButtonUnlockManager::HasInstance()) ButtonUnlockManager::Instance()->UnregisterController(this);
  EventManager::Instance()->UnBindEvent(GameEventCode::Update_View, {this, &ButtonUnlockController::OnUpdateView});
}

void ButtonUnlockController::Initialize() {
  if (_initialised) return;
  ResolveReferences();
  const ButtonUnlockEntry* configured = ButtonUnlockManager::Instance()->GetConfig(ButtonId);
  if (configured) {
    // A copy, so later edits of the configuration do not reach this controller.
    _entry = *configured;
  } else {
    _entry = OverrideEntry;
  }
  // A button with no entry at all counts as unlocked.
  const bool unlocked = !_entry || ButtonUnlockManager::AreConditionsMet(*_entry);
  // The opposite first, so that the state's looks are applied whatever the default was.
  _isUnlocked = !unlocked;
  ApplyState(unlocked);
  _initialised = true;
}

const ButtonUnlockEntry* ButtonUnlockController::Entry() const {
  return _entry ? &*_entry : nullptr;
}

void ButtonUnlockController::RefreshUnlockState() {
  if (_entry) ApplyState(ButtonUnlockManager::AreConditionsMet(*_entry));
}

void ButtonUnlockController::ApplyState(bool unlocked) {
  if (unlocked == _isUnlocked) return;
  _isUnlocked = unlocked;
  const ButtonUnlockEntry* entry = Entry();
  if (TargetImage && entry) {
    const std::shared_ptr<Sprite>& sprite = unlocked ? entry->UnlockSprite : entry->LockSprite;
    // A missing sprite leaves the current image in place.
    if (sprite) TargetImage->SetSprite(sprite);
  }
  if (LockImage) {
    LockImage->GetNode().SetActive(!unlocked);
    // Lets taps pass through the lock to the button, which can then show the tip.
    LockImage->SetTakesTouches(false);
  }
  if (TargetButton) {
    TargetButton->SetInteractable(unlocked || !entry || !entry->DisableInteractableWhenLocked);
  }
  // Also fires for the first state, from within Initialize, so listeners must be connected before
  // that to hear it.
  OnUnlockStateChanged.Emit(unlocked);
}

void ButtonUnlockController::OnButtonClicked() {
  const ButtonUnlockEntry* entry = Entry();
  if (_isUnlocked || !entry || !entry->ShowLockTipOnClick) return;
  UIManagerExtend::OpenPropTip(GetLockTipText());
}

std::string ButtonUnlockController::GetLockTipText() const {
  const ButtonUnlockEntry* entry = Entry();
  // LockTipText starts out as the default tip, so the conditions are described only where it was
  // emptied.
  if (entry && !entry->LockTipText.empty()) return entry->LockTipText;
  std::string failing;
  if (entry) {
    for (const UnlockCondition& condition : entry->UnlockConditions) {
      if (ButtonUnlockManager::IsConditionMet(condition)) continue;
      if (!failing.empty()) failing += " / ";
      failing += ButtonUnlockManager::DescribeCondition(condition);
    }
  }
  // With level 5 and a quest both failing, this reads "解锁条件：研究所达到5级 / 完成任务". If nothing fails, the
  // default tip is used.
  return failing.empty() ? std::string(ButtonUnlockEntry::DefaultLockTip) : "解锁条件：" + failing;
}

}  // namespace sprout
