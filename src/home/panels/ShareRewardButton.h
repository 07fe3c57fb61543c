#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/controls/Control.h"
#include "framework/loop/TimerSlot.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// A button on a result screen that pays a little gold, flying to the top bar, for a share of the screen. While the
// gold flies the screen's close buttons are locked. The reward is paid once for each ResetState.
class ShareRewardButton : public Component {
 public:
  Ref<QButton> ShareBtn;
  Ref<Node> RewardOrigin;
  Ref<SW_AbstractModule> OwnerView;
  std::vector<Ref<Control>> LockButtons;
  int GoldReward = 100;
  float RewardLockDuration = 1;
  // Pay first, and open the share once the reward has played.
  bool RewardBeforeShare = false;
  // Opens the top bar, so that the gold has somewhere to fly.
  bool EnsureUserInfoPanelOpened = true;

  void Initialize(Ref<SW_AbstractModule> ownerView);
  void SetLockButtons(std::vector<Ref<Control>> lockButtons);
  void SetRewardBeforeShare(bool rewardBeforeShare);
  void SetShareAction(Callback<> action) { _shareAction = std::move(action); }
  void SetShareConsumedAction(Callback<> action) { _shareConsumedAction = std::move(action); }

  // The platform share's outcome, as the owning screen hears it.
  void NotifyShareSuccess();
  void NotifyShareCanceled();
  void ResetState();
  void LockClose();
  void UnlockClose();

  bool HasShared() const { return _hasShared; }
  bool IsWaitingShareResult() const { return _isWaitingShareResult; }

 protected:
  virtual void OpenShareLink();
  void Awake() override;
  void OnEnable() override { RefreshButtonState(); }
  void OnDestroy() override;

 private:
  void SetupReferences();
  void RefreshButtonState();
  void OnShareClick();
  // The share is used up: the button hides, the close buttons lock, and the gold flies.
  void StartReward();
  void EnsureHubReady();
  void PlayReward();
  void OnRewardFinished();

  TimerSlot _rewardTimer;
  bool _isWaitingShareResult = false;
  bool _isPlayingReward = false;
  bool _hasShared = false;
  Callback<> _shareAction;
  Callback<> _shareConsumedAction;

  FIELDS_DERIVED(ShareRewardButton, Component, ShareBtn, RewardOrigin, OwnerView, LockButtons, GoldReward,
                 RewardLockDuration, RewardBeforeShare, EnsureUserInfoPanelOpened)
};

}  // namespace sprout
