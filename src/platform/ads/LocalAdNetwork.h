#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/flow/Task.h"
#include "platform/ads/AdNetwork.h"

namespace sprout {

// How the desktop's ads load. Tests set the other two.
enum class LocalAdFill { Fill, Fail, Stall };

// What the local clients share with their network.
struct LocalAdState {
  LocalAdFill Fill = LocalAdFill::Fill;
  int LoadsStarted = 0;
};

// Both kinds of local client: loads take a moment and come from this machine, and a show is a short interlude panel
// that the player can finish or skip.
template <class Client>
class LocalAdClient : public Client {
 public:
  explicit LocalAdClient(std::shared_ptr<LocalAdState> state) : _state(std::move(state)) {}

  void Load(const std::string& placementId, const std::string& extra) override;
  bool IsReady(const std::string& placementId) override { return _cached.contains(placementId); }
  void Show(const std::string& placementId, const std::string& extra) override;
  void EnterScenario(const std::string& /*placementId*/, const std::string& /*scenario*/) override {}
  void RegisterAutoLoad(const std::vector<std::string>& placementIds) override;
  bool IsAutoReady(const std::string& placementId) override { return IsReady(placementId); }
  void SetAutoLoadExtra(const std::string& placementId, const std::string& extra) override;
  void ShowAuto(const std::string& placementId, const std::string& extra) override { Show(placementId, extra); }
  void EnterAutoScenario(const std::string& /*placementId*/, const std::string& /*scenario*/) override {}

 private:
  void Refill(const std::string& placementId);
  Task<> Fetch(std::string placementId);
  void Played(const std::string& placementId, bool finished);

  std::shared_ptr<LocalAdState> _state;
  std::set<std::string> _cached;
  std::set<std::string> _fetching;
  std::set<std::string> _autoLoaded;
};

// The desktop's ad network. Nothing leaves the machine.
class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr float FetchSeconds = 0.4f;

  LocalAdState& State() { return *_state; }

  void SetLocalStrategyAssetPath(const std::string&) override {}
  void SetInitCustomMap(const AdOptionMap&) override {}
  void SetPlacementCustomData(const std::string&, const AdOptionMap&) override {}
  void SetChannel(const std::string& channel) override { _channel = channel; }
  void SetSubChannel(const std::string&) override {}
  void SetArea(int) override {}
  void SetLocation(double, double) override {}
  void SetExcludeBundleIds(const std::vector<std::string>&) override {}
  void SetLogDebug(bool) override {}
  void Init(const std::string& appId, const std::string& appKey) override;
  bool IsMainlandBuild() const override { return false; }
  void Start() override {}
  void SetExcludeAdSources(const std::string&, const std::vector<std::string>&) override {}
  // This machine is nowhere in particular.
  void QueryArea(std::shared_ptr<AdAreaListener> listener) override;
  void ShowDebugger(const std::string&) override {}

  std::shared_ptr<RewardedAdClient> MakeRewardedClient() override;
  std::shared_ptr<InterstitialAdClient> MakeInterstitialClient() override;

 private:
  std::shared_ptr<LocalAdState> _state = std::make_shared<LocalAdState>();
  std::string _channel;
};

}  // namespace sprout
