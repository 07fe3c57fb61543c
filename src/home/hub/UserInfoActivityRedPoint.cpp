/*
 * Decides when a red point shows on a top bar button and records the press that puts it out. The
 * component listens to its button while enabled, and Refresh works the state out anew from the
 * research level, the account's timers and the stored presses. ActivityButtonItem hides its own
 * node in the same way, once its activity is completed.
 */
#include "home/hub/UserInfoActivityRedPoint.h"

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {
namespace {

int TrueLevel() {
  return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
}

// A timer that does not exist counts as ready, so the shop's point shows then too.
bool IsTimerReady(const std::shared_ptr<OfflineTimeHandler>& timer) {
  return !timer || timer->HasCountComplete() || timer->RemainingTime() <= 0;
}

}  // namespace

void UserInfoActivityRedPoint::OnEnable() {
  // The handler is taken off the remembered button, not TargetButton, so it comes off the right
  // one even if TargetButton has changed since.
  if (_boundButton) _boundButton->Clicked.RemoveOwnedBy(this);
  _boundButton = TargetButton;
  if (_boundButton) _boundButton->Clicked.Add(this, [this] { OnTargetButtonClick(); });
  Refresh();
}

void UserInfoActivityRedPoint::OnDisable() {
  if (_boundButton) _boundButton->Clicked.RemoveOwnedBy(this);
  _boundButton = nullptr;
}

std::string UserInfoActivityRedPoint::GetRedPointId() const {
  return RedPointId.empty() ? GetNode().Name() : RedPointId;
}

Ref<Node> UserInfoActivityRedPoint::GetRedPointObject() const {
  return RedPointImage ? RedPointImage : Ref<Node>(GetNode());
}

void UserInfoActivityRedPoint::Refresh() {
  if (const Ref<Node> point = GetRedPointObject()) point->SetActive(ShouldShowRedPoint());
}

bool UserInfoActivityRedPoint::ShouldShowRedPoint() const {
  if (!TargetButton || !TargetButton->GetNode().IsActiveInHierarchy()) return false;
  if (TrueLevel() < UnlockLevel) return false;
  const Account& account = *Account::Instance();
  if (GetRedPointId() == ShopRedPointId) {
    const auto& system = account.AccountSystemData;
    return system && (IsTimerReady(system->GoldClaimTimeHandler) || IsTimerReady(system->GoldAdTimeHandler));
  }
  const auto& institute = account.AccountGameData->ResearchInstituteData;
  // Without institute data no press can have been stored, so the point shows.
  return !institute || !institute->HasClickedUserInfoActivityRedPoint(GetRedPointId());
}

void UserInfoActivityRedPoint::OnTargetButtonClick() {
  // Neither a press below the unlock level nor one on the shop is recorded: the first must not use
  // up the point, the second depends on timers.
  if (TrueLevel() < UnlockLevel || GetRedPointId() == ShopRedPointId) {
    Refresh();
    return;
  }
  Account& account = *Account::Instance();
  if (const auto& institute = account.AccountGameData->ResearchInstituteData) {
    institute->MarkUserInfoActivityRedPointClicked(GetRedPointId());
  }
  account.Save(SaveData::Game);
  if (const Ref<Node> point = GetRedPointObject()) point->SetActive(false);
}

void ActivityButtonItem::RefreshVisibility() {
  GetNode().SetActive(!Account::Instance()->AccountGameData->IsActivityCompleted(ActivityId));
}

}  // namespace sprout
