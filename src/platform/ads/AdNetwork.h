#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/ads/ToponControllerOptions.h"

namespace sprout {

// What the network says of the ad sources behind a placement. The players take no notice of them.
struct AdSourceEvents {
  Signal<std::string, std::string> Attempt;
  Signal<std::string, std::string> Filled;
  Signal<std::string, std::string, std::string, std::string> LoadFailed;
  Signal<std::string, std::string> BiddingAttempt;
  Signal<std::string, std::string> BiddingFilled;
  Signal<std::string, std::string, std::string, std::string> BiddingFailed;
};

// One kind of ad of the network. Its events may come on any thread. Extras are JSON objects of texts.
class AdClient : public Object {
 public:
  virtual void Load(const std::string& placementId, const std::string& extra) = 0;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void Show(const std::string& placementId, const std::string& extra) = 0;
  virtual void EnterScenario(const std::string& placementId, const std::string& scenario) = 0;

  // With automatic loading the network keeps an ad of each registered placement at hand.
  virtual void RegisterAutoLoad(const std::vector<std::string>& placementIds) = 0;
  virtual bool IsAutoReady(const std::string& placementId) = 0;
  virtual void SetAutoLoadExtra(const std::string& placementId, const std::string& extra) = 0;
  virtual void ShowAuto(const std::string& placementId, const std::string& extra) = 0;
  virtual void EnterAutoScenario(const std::string& placementId, const std::string& scenario) = 0;

  AdSourceEvents Sources;
};

// Events: placement id first; then the network's callback information, or an error code and message.
class RewardedAdClient : public AdClient {
 public:
  Signal<std::string> Loaded;
  Signal<std::string, std::string, std::string> LoadFailed;
  Signal<std::string, std::string> PlayStarted;
  Signal<std::string, std::string> PlayEnded;
  Signal<std::string, std::string> Clicked;
  Signal<std::string, std::string> RewardGranted;
  Signal<std::string, std::string, std::string> PlayFailed;
  // With whether the network grants the reward.
  Signal<std::string, bool, std::string> Closed;
};

class InterstitialAdClient : public AdClient {
 public:
  Signal<std::string> Loaded;
  Signal<std::string, std::string, std::string> LoadFailed;
  Signal<std::string, std::string> Shown;
  Signal<std::string, std::string> Closed;
  Signal<std::string, std::string> Clicked;
  Signal<std::string, std::string> VideoStarted;
  Signal<std::string, std::string> VideoEnded;
  Signal<std::string> ShowFailed;
  Signal<std::string, std::string, std::string> VideoFailed;
};

// Hears where the network places the player. May be called on any thread.
class AdAreaListener {
 public:
  virtual ~AdAreaListener() = default;
  virtual void OnAreaReceived(std::string area) = 0;
  virtual void OnAreaError(std::string message) = 0;
};

// The ad mediation service of the platform.
class AdNetwork : public Object {
 public:
  // The one among the Singletons, or else a LocalAdNetwork.
  static AdNetwork& Get();

  // Before Init.
  virtual void SetLocalStrategyAssetPath(const std::string& path) = 0;
  virtual void SetInitCustomMap(const AdOptionMap& values) = 0;
  virtual void SetPlacementCustomData(const std::string& placementId, const AdOptionMap& values) = 0;
  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetSubChannel(const std::string& subChannel) = 0;
  virtual void SetArea(int area) = 0;
  virtual void SetLocation(double longitude, double latitude) = 0;
  virtual void SetExcludeBundleIds(const std::vector<std::string>& bundleIds) = 0;
  virtual void SetLogDebug(bool debug) = 0;

  virtual void Init(const std::string& appId, const std::string& appKey) = 0;
  // The mainland build has to be started as well.
  virtual bool IsMainlandBuild() const = 0;
  virtual void Start() = 0;

  // After Init.
  virtual void SetExcludeAdSources(const std::string& placementId, const std::vector<std::string>& sourceIds) = 0;
  virtual void QueryArea(std::shared_ptr<AdAreaListener> listener) = 0;
  virtual void ShowDebugger(const std::string& debuggerKey) = 0;

  virtual std::shared_ptr<RewardedAdClient> MakeRewardedClient() = 0;
  virtual std::shared_ptr<InterstitialAdClient> MakeInterstitialClient() = 0;
};

}  // namespace sprout
