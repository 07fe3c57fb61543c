/*
 * Guides a share button through waiting, rewarding and used up. A click either opens the share and
 * waits for the owner to report the outcome, or, with RewardBeforeShare, pays first and opens the
 * share when the reward timer ends. Both ways meet in StartReward, which marks the share as used
 * before anything else, so later clicks and reports are ignored until ResetState. The lock on the
 * close buttons lasts as long as the reward timer.
 */
#include "home/panels/ShareRewardButton.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

void ShareRewardButton::Awake() {
  SetupReferences();
}

void ShareRewardButton::SetupReferences() {
  // Only references left unset are filled in, so those assigned beforehand are kept.
  if (!ShareBtn) ShareBtn = GetComponent<QButton>();
  if (!RewardOrigin) RewardOrigin = GetNode();
  if (!OwnerView) OwnerView = GetNode().GetComponentInParent<SW_AbstractModule>();
  if (!ShareBtn) return;
  const Callback<> click{this, &ShareRewardButton::OnShareClick};
  // Removing first keeps a repeated setup from adding the handler twice, which would run it twice
  // for each click.
  ShareBtn->Clicked.Remove(click);
  ShareBtn->Clicked.Add(click);
}

void ShareRewardButton::OnDestroy() {
  if (ShareBtn) ShareBtn->Clicked.Remove(Callback<>{this, &ShareRewardButton::OnShareClick});
  _rewardTimer.Kill();
  // The locked buttons may outlive this component, and with its timer killed nothing else would
  // enable them again.
  UnlockClose();
}

void ShareRewardButton::Initialize(Ref<SW_AbstractModule> ownerView) {
  OwnerView = ownerView;
}

void ShareRewardButton::SetLockButtons(std::vector<Ref<Control>> lockButtons) {
  // Change the list only while no reward plays: unlocking goes through the list as it then stands,
  // and a button dropped from it would stay disabled.
  LockButtons = std::move(lockButtons);
}

void ShareRewardButton::SetRewardBeforeShare(bool rewardBeforeShare) {
  RewardBeforeShare = rewardBeforeShare;
}

void ShareRewardButton::RefreshButtonState() {
  if (!ShareBtn) return;
  // A used share hides the button whatever the other flags say.
  if (_hasShared) {
    ShareBtn->GetNode().SetActive(false);
    return;
  }
  ShareBtn->GetNode().SetActive(true);
  ShareBtn->SetInteractable(!_isWaitingShareResult && !_isPlayingReward);
}

void ShareRewardButton::OnShareClick() {
  if (_hasShared || _isWaitingShareResult || _isPlayingReward) return;
  if (RewardBeforeShare) {
    StartReward();
    return;
  }
  // Further clicks are refused until the owner reports success or cancellation, or the state is
  // reset.
  _isWaitingShareResult = true;
  RefreshButtonState();
  OpenShareLink();
}

void ShareRewardButton::NotifyShareSuccess() {
  if (_hasShared) return;
  StartReward();
}

void ShareRewardButton::StartReward() {
  // The flags are set before the owner's action runs, so a click or report arriving from within it
  // cannot start a second reward.
  _hasShared = true;
  _isWaitingShareResult = false;
  _isPlayingReward = true;
  if (_shareConsumedAction) _shareConsumedAction();
  RefreshButtonState();
  // The top bar is opened before PlayReward sends the gold event, which needs it as the place to
  // fly to.
  EnsureHubReady();
  LockClose();
  PlayReward();
}

void ShareRewardButton::NotifyShareCanceled() {
  if (_hasShared) return;
  _isWaitingShareResult = false;
  RefreshButtonState();
}

void ShareRewardButton::EnsureHubReady() {
  if (!EnsureUserInfoPanelOpened) return;
  if (!UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel))
    UIManager::Instance()->OpenView(UIPanel::UserInfoPanel);
}

void ShareRewardButton::PlayReward() {
  const Ref<Node> origin = RewardOrigin ? RewardOrigin : Ref<Node>(GetNode());
  // Without an origin the gold starts from the middle of the screen.
  const Vec2 start = origin ? UIKit::GetUIScreenPos(origin) : Screen::Get().Size() * 0.5f;
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, GoldReward, start);
  _rewardTimer.Start(RewardLockDuration, {this, &ShareRewardButton::OnRewardFinished});
}

void ShareRewardButton::OnRewardFinished() {
  _isPlayingReward = false;
  UnlockClose();
  // The success report that may follow this share pays nothing more, since the share is already
  // marked as used.
  if (RewardBeforeShare) OpenShareLink();
}

void ShareRewardButton::ResetState() {
  // A timer left running would later unlock the buttons and could open the share in the middle of
  // the new round.
  _rewardTimer.Kill();
  _isWaitingShareResult = false;
  _isPlayingReward = false;
  _hasShared = false;
  UnlockClose();
  RefreshButtonState();
}

void ShareRewardButton::LockClose() {
  for (const Ref<Control>& button : LockButtons) {
    if (button) button->SetInteractable(false);
  }
}

void ShareRewardButton::UnlockClose() {
  for (const Ref<Control>& button : LockButtons) {
    if (button) button->SetInteractable(true);
  }
}

void ShareRewardButton::OpenShareLink() {
  if (_shareAction) _shareAction();
}

}  // namespace sprout
