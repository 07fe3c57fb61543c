/*
 * Plays ads without any service, for when no other network is registered. A load passes through
 * Refill into Fetch, which waits, then caches the placement or reports failure according to the
 * shared state. Show uses up the cached ad and opens a panel, and Played turns the panel's result
 * into the closing events. The sets of cached and fetching placements belong to each client,
 * whereas the fill mode and load count are shared through LocalAdState.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "platform/ads/LocalAdPanel.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

constexpr std::string_view NoFillCode = "-1";
constexpr std::string_view NoFillMessage = "本机广告暂时没有填充";

}  // namespace

// A network registered before the first call is used. Otherwise the local one is created and
// stored, so later calls find the same object.
AdNetwork& AdNetwork::Get() {
  AdNetwork* chosen = Singletons::Find<AdNetwork>();
  return chosen ? *chosen : Singletons::Put<AdNetwork>(std::make_shared<LocalAdNetwork>());
}

void LocalAdNetwork::Init(const std::string& appId, const std::string& /*appKey*/) {
  Log::Info("[LocalAd] 应用 {}（渠道 {}）的广告由本机播放，不连接任何服务。", appId, _channel);
}

void LocalAdNetwork::QueryArea(std::shared_ptr<AdAreaListener> listener) {
  // Answers inside the call, so the listener must be ready before the query.
  listener->OnAreaError("本机广告不判断地区");
}

std::shared_ptr<RewardedAdClient> LocalAdNetwork::MakeRewardedClient() {
  return std::make_shared<LocalAdClient<RewardedAdClient>>(_state);
}

std::shared_ptr<InterstitialAdClient> LocalAdNetwork::MakeInterstitialClient() {
  return std::make_shared<LocalAdClient<InterstitialAdClient>>(_state);
}

template <class Client>
void LocalAdClient<Client>::Load(const std::string& placementId, const std::string& /*extra*/) {
  Refill(placementId);
}

// An automatic placement is fetched again whenever it is asked for and has nothing at hand.
template <class Client>
void LocalAdClient<Client>::RegisterAutoLoad(const std::vector<std::string>& placementIds) {
  for (const std::string& placementId : placementIds) {
    // Registering a placement again starts no fetch.
    if (_autoLoaded.insert(placementId).second) Refill(placementId);
  }
}

template <class Client>
void LocalAdClient<Client>::SetAutoLoadExtra(const std::string& placementId, const std::string& /*extra*/) {
  // The extra itself is unused; the call serves as another request to fetch. A failed fetch is not
  // repeated until such a request or the end of a show.
  if (_autoLoaded.contains(placementId)) Refill(placementId);
}

template <class Client>
void LocalAdClient<Client>::Refill(const std::string& placementId) {
  // Two loads of a placement within the 0.4 seconds of a fetch start one fetch and count once.
  if (_cached.contains(placementId) || _fetching.contains(placementId)) return;
  _fetching.insert(placementId);
  ++_state->LoadsStarted;
  Fetch(placementId);
}

// Takes the id by value, because the coroutine goes on after the caller's string may be gone.
template <class Client>
Task<> LocalAdClient<Client>::Fetch(std::string placementId) {
  co_await Delay(LocalAdNetwork::FetchSeconds);
  // A stalled placement stays in _fetching, so this client ignores later loads of it, even if the
  // fill mode changes.
  if (_state->Fill == LocalAdFill::Stall) co_return;
  // Erased before the events, so that a handler of LoadFailed can start the next load at once.
  _fetching.erase(placementId);
  if (_state->Fill == LocalAdFill::Fail) {
    this->LoadFailed.Emit(placementId, std::string(NoFillCode), std::string(NoFillMessage));
    co_return;
  }
  // Cached before Loaded is raised, so handlers already see the placement as ready.
  _cached.insert(placementId);
  this->Loaded.Emit(placementId);
}

template <class Client>
void LocalAdClient<Client>::Show(const std::string& placementId, const std::string& /*extra*/) {
  constexpr bool rewarded = std::is_same_v<Client, RewardedAdClient>;
  // Tests and consumes in one step: each cached ad is shown once.
  if (!_cached.erase(placementId)) {
    if constexpr (rewarded) {
      this->PlayFailed.Emit(placementId, std::string(NoFillCode), std::string(NoFillMessage));
    } else {
      this->ShowFailed.Emit(placementId);
    }
    return;
  }
  const Callback<bool> ended{this, [this, placementId](bool finished) { Played(placementId, finished); }};
  // LocalAdPanel reads these by position: 0 is the kind, 1 the callback.
  UIManager::Instance()->OpenView(LocalAdPanel::Name, SW_ViewData(rewarded, ended));
  if constexpr (rewarded) {
    this->PlayStarted.Emit(placementId, "{}");
  } else {
    this->Shown.Emit(placementId, "{}");
    this->VideoStarted.Emit(placementId, "{}");
  }
}

// Skipping closes the ad without its reward.
template <class Client>
void LocalAdClient<Client>::Played(const std::string& placementId, bool finished) {
  if constexpr (std::is_same_v<Client, RewardedAdClient>) {
    if (finished) {
      this->PlayEnded.Emit(placementId, "{}");
      this->RewardGranted.Emit(placementId, "{}");
    }
    this->Closed.Emit(placementId, finished, "{}");
  } else {
    if (finished) this->VideoEnded.Emit(placementId, "{}");
    this->Closed.Emit(placementId, "{}");
  }
  // Refilled after Closed, whether the ad was finished or skipped.
  if (_autoLoaded.contains(placementId)) Refill(placementId);
}

// The member templates are defined in this .cpp, so both kinds must be instantiated here for other
// users of the header to link.
template class LocalAdClient<RewardedAdClient>;
template class LocalAdClient<InterstitialAdClient>;

}  // namespace sprout
