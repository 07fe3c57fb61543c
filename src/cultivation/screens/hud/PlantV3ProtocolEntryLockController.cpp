/*
 * Runs the two ways to unlock one protocol, by gold and by a rewarded video ad, and draws the lock
 * from the account's unlock state plus two in-progress flags. A click handler raises its flag and
 * calls Refresh, which hides or disables what must not be pressed meanwhile. When the attempt ends
 * the flag drops, the lock is redrawn, and only after a successful unlock is the matching callback
 * told.
 */
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"

#include <string>

#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "engine/core/Strings.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

void PlantV3ProtocolEntryLockController::Init(ProtocolType type, Callback<ProtocolType> onUnlockedByGold,
                                              Callback<ProtocolType> onUnlockedByAd) {
  protocolType = type;
  _onUnlockedByGold = std::move(onUnlockedByGold);
  _onUnlockedByAd = std::move(onUnlockedByAd);
  // Dropping this component's own listeners first keeps a second Init from making one click run
  // the unlock twice.
  Unbind();
  if (lockButton) {
    UIManagerExtend::AddListener(lockButton->Clicked, *this,
                                 {this, &PlantV3ProtocolEntryLockController::OnGoldButtonClicked},
                                 SeAudio::Gameplay_ShortBtn_02);
  }
  if (adLockButton) {
    UIManagerExtend::AddListener(adLockButton->Clicked, *this,
                                 {this, &PlantV3ProtocolEntryLockController::OnAdButtonClicked},
                                 SeAudio::Gameplay_MechBtn_02);
  }
  Refresh();
}

void PlantV3ProtocolEntryLockController::Refresh() {
  if (IsDestroyed()) return;
  const bool unlocked = IsUnlocked();
  // The gold path has already unlocked the protocol when it raises _isUnlocking, so the cover must
  // also stay up for that flag or the falling button would vanish at once.
  const bool overlayVisible = !unlocked || _isUnlocking;
  const bool adOffered =
      !unlocked && !_isUnlocking && !_isPlayingAd && PlantV3ProtocolAdUnlockPolicy::CanUnlockByAd(protocolType);
  if (maskRoot) maskRoot->SetActive(overlayVisible);
  if (levelNumberRoot) levelNumberRoot->SetActive(unlocked && !_isUnlocking);
  // The hint is only ever hidden here. Whether it may show depends on the upgrade rule, which this
  // component does not know.
  if (upgradeHintRoot && overlayVisible) upgradeHintRoot->SetActive(false);
  if (adLockButton) {
    adLockButton->GetNode().SetActive(adOffered);
    adLockButton->SetInteractable(adOffered && _isInteractable);
  }
  if (lockButton) {
    lockButton->SetText(FormatText("{0}金币", unlockGoldCost));
    lockButton->SetInteractable(_isInteractable && !unlocked && !_isUnlocking && !_isPlayingAd);
  }
}

void PlantV3ProtocolEntryLockController::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  Refresh();
}

void PlantV3ProtocolEntryLockController::OnGoldButtonClicked() {
  if (_isUnlocking) return;
  // Nobody awaits the unlock; a fault inside it is logged with the task.
  UnlockByGoldAsync();
}

Task<> PlantV3ProtocolEntryLockController::UnlockByGoldAsync() {
  std::string failure;
  // The unlock is decided before any animation. A refusal shows its reason and leaves the flag
  // down, so the button stays usable.
  if (!PlantV3ProtocolUnlockState::TryUnlockByGold(protocolType, unlockGoldCost, failure)) {
    UIManagerExtend::OpenPropTip(failure);
    co_return;
  }
  _isUnlocking = true;
  Refresh();
  if (lockButtonFreeFallExit) co_await lockButtonFreeFallExit->PlayAsync();
  // The component can be destroyed while the button falls; then neither the nodes nor the callback
  // are touched.
  if (IsDestroyed()) co_return;
  _isUnlocking = false;
  Refresh();
  _onUnlockedByGold(protocolType);
}

void PlantV3ProtocolEntryLockController::OnAdButtonClicked() {
  if (_isUnlocking || _isPlayingAd) return;
  // The ad rule may have changed since the button was last drawn, so it is asked again, and
  // Refresh then brings the button up to date.
  if (!PlantV3ProtocolAdUnlockPolicy::CanUnlockByAd(protocolType)) {
    UIManagerExtend::OpenPropTip(PlantV3ProtocolAdUnlockPolicy::GetLockedMessage(protocolType));
    Refresh();
    return;
  }
  _isPlayingAd = true;
  Refresh();
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdUnlockProtocol,
                                     {this, &PlantV3ProtocolEntryLockController::OnAdFinished});
}

void PlantV3ProtocolEntryLockController::OnAdFinished(bool success) {
  // The ad's result can arrive after the screen has been torn down.
  if (IsDestroyed()) return;
  _isPlayingAd = false;
  if (!success) {
    Refresh();
    return;
  }
  std::string failure;
  if (PlantV3ProtocolAdUnlockPolicy::TryUnlockByAd(protocolType, failure)) {
    Refresh();
    _onUnlockedByAd(protocolType);
    return;
  }
  UIManagerExtend::OpenPropTip(failure);
  Refresh();
}

void PlantV3ProtocolEntryLockController::Unbind() {
  if (lockButton) UIManagerExtend::RemoveListeners(lockButton->Clicked, *this);
  if (adLockButton) UIManagerExtend::RemoveListeners(adLockButton->Clicked, *this);
}

void PlantV3ProtocolEntryLockController::OnDestroy() {
  Unbind();
}

}  // namespace sprout
