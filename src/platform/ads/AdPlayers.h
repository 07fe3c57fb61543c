/*
 * Two ADPlayer subclasses, one for rewarded videos and one for interstitials, each holding a
 * network client of its own ad kind. The ADPlayer overrides are the side the game drives, while
 * the On... handlers below them are the side the network drives. The aggregator binds those
 * handlers by member pointer, so their parameters have to stay in step with the events of the
 * client.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ADPlayer.h"
#include "platform/ads/AdNetwork.h"

namespace sprout {

// A forward declaration is enough here, because the players hold the aggregator only through
// shared_ptr.
class ADListenerAggregator;

// The rewarded video of one placement. Its network events arrive on the main thread, through the aggregator.
class AwardVideoPlayer : public ADPlayer {
 public:
  int MaxLoadAttempts() const override;
  float LoadRetryDelaySeconds() const override;
  bool AutoPreloadOnInit() const override;

  void ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) override;
  bool IsReadly() override;
  void LoadAD() override;
  void OnInit() override;
  void OnPlayRequestStarted() override;
  void EnterAdScenario(const std::string& scenario) override;

  // The strings passed to this and the other handlers are copies owned by the forwarded step. A
  // handler that needs one after it returns must copy it.
  void OnAdLoaded(const std::string& placementId);
  void OnAdLoadFailed(const std::string& placementId, const std::string& code, const std::string& message);
  void OnPlayStarted(const std::string& placementId, const std::string& info);
  void OnPlayEnded(const std::string& placementId, const std::string& info);
  void OnClicked(const std::string& placementId, const std::string& info);
  void OnRewardGranted(const std::string& placementId, const std::string& info);
  void OnPlayFailed(const std::string& placementId, const std::string& code, const std::string& message);
  // The local client raises this last, after OnRewardGranted when the video was finished, and
  // passes false for a skipped one.
  void OnClosed(const std::string& placementId, bool rewarded, const std::string& info);
  // Source events are dropped. Both this and OnSourceFailure must exist in each player class,
  // since the aggregator's BindSources template names them for either one.
  void OnSourceNotice(const std::string& /*placementId*/, const std::string& /*info*/) {}
  void OnSourceFailure(const std::string&, const std::string&, const std::string&, const std::string&) {}

 private:
  bool UseAutoLoad() const;
  void EnsureAutoLoadRegistered();
  std::string BuildRewardedExtra() const;
  std::string BuildShowExtra() const;
  void OnVideoComplete(bool result);

  std::shared_ptr<RewardedAdClient> _client;
  Callback<bool> _onVideoComplete;
  // The aggregator refers back to the player weakly, so this makes no ownership cycle. The
  // client's handlers do not keep the aggregator alive either: once its last owner lets go, events
  // stop arriving.
  std::shared_ptr<ADListenerAggregator> _aggregator;
  bool _autoLoadRegistered = false;
  bool _rewardGranted = false;
};

// The interstitial of one placement.
class InteractionPlayer : public ADPlayer {
 public:
  int MaxLoadAttempts() const override;
  float LoadRetryDelaySeconds() const override;
  bool AutoPreloadOnInit() const override;

  void ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) override;
  bool IsReadly() override;
  void LoadAD() override;
  void OnInit() override;
  void OnPlayRequestStarted() override;
  void EnterAdScenario(const std::string& scenario) override;

  void OnAdLoaded(const std::string& placementId);
  void OnAdLoadFailed(const std::string& placementId, const std::string& code, const std::string& message);
  void OnShown(const std::string& placementId, const std::string& info);
  void OnClosed(const std::string& placementId, const std::string& info);
  void OnClicked(const std::string& placementId, const std::string& info);
  void OnVideoStarted(const std::string& placementId, const std::string& info);
  void OnVideoEnded(const std::string& placementId, const std::string& info);
  // The event behind this carries only the placement, unlike the rewarded OnPlayFailed with its
  // code and message.
  void OnShowFailed(const std::string& placementId);
  void OnVideoFailed(const std::string& placementId, const std::string& code, const std::string& message);
  void OnSourceNotice(const std::string& /*placementId*/, const std::string& /*info*/) {}
  void OnSourceFailure(const std::string&, const std::string&, const std::string&, const std::string&) {}

 private:
  bool UseAutoLoad() const;
  void EnsureAutoLoadRegistered();
  std::string BuildInterstitialExtra() const;
  std::string BuildShowExtra() const;

  std::shared_ptr<InterstitialAdClient> _client;
  std::shared_ptr<ADListenerAggregator> _aggregator;
  bool _autoLoadRegistered = false;
};

}  // namespace sprout
