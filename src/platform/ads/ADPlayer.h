#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "platform/ads/IAdController.h"

namespace sprout {

// How a player reports the end of one show. Each report reaches its receiver at most once.
class ADListener {
 public:
  void OnAdClose();
  void OnShowError() { Complete(false); }
  void OnShowComplete() { Complete(true); }
  // The amount and name are not used.
  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName);

  Callback<bool> onVideoComplete;
  Callback<> onClose;

 private:
  void Complete(bool result);
};

// One kind of ad of one placement. The awaitable player drives it; the adapter's subclasses talk to the network.
class ADPlayer : public Object {
 public:
  static constexpr int Empty = 0;
  static constexpr int Loading = 1;
  static constexpr int Ready = 2;

  // Returns the player itself.
  ADPlayer& Init(std::string key);

  int State() const { return curState; }
  bool IsLoading() const { return curState == Loading; }

  virtual int MaxLoadAttempts() const { return ADType == AD_Type::AwardVideo ? 2 : 1; }
  virtual float LoadRetryDelaySeconds() const { return ADType == AD_Type::AwardVideo ? 0.75f : 0; }
  virtual float ShowPendingTimeoutSeconds() const { return 5; }
  virtual bool AutoPreloadOnInit() const { return false; }

  virtual void ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) = 0;
  virtual bool IsReadly() { return curState == Ready; }
  virtual void LoadAD() = 0;
  virtual void OnInit() {}
  // When a request for this player starts.
  virtual void OnPlayRequestStarted() {}
  virtual void EnterAdScenario(const std::string& /*scenario*/) {}
  virtual void CloseAD() {}

  // For subclasses: the ad is on screen.
  void NotifyShowStarted();
  // For subclasses. The code and message are not used.
  void OnError(const std::any& code, const std::string& message);

  int curState = Empty;
  std::string Key;
  // The trimmed scene code of the current request.
  std::string AdScene;
  std::shared_ptr<ADListener> adListener;
  Callback<> OnErrorAction;
  Callback<> OnShowStartedAction;
  AD_Type ADType = AD_Type::AwardVideo;
};

}  // namespace sprout
