#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/ads/ADPlayer.h"
#include "platform/ads/AdTimeHandler.h"
#include "platform/ads/IAdController.h"

namespace sprout {

class AsyncAdPlayer;

// The one door through which the game shows ads. Each request gets one answer, unless a newer request replaces it.
// It runs a frame loop of its own, for the timers of its requests.
class ADManager : public Component {
 public:
  static constexpr std::string_view DefaultScenario = "__default__";

  // Made once a run, on a node that outlives scenes.
  static Ref<ADManager> Instance();
  // From now on every request succeeds at once, with no ad. A hook for developers.
  static void SetTestModel();

  // `onCallback` may be empty.
  void Init(Callback<> onCallback, std::string userId, std::shared_ptr<ADConfig> adConfig,
            std::shared_ptr<IAdController> controller, std::vector<std::any> args);

  // `callback` hears whether the ad was watched.
  void AsyncPlayAD(AD_Type adType, const std::string& adScene, Callback<bool> callback);
  // The player has reached a place where an ad of that type may be offered.
  void EnterAdScenario(AD_Type adType, const std::string& adScene);
  void LoadAD(AD_Type adType);
  bool IsRealy(AD_Type adType);
  // The desktop counts as reachable.
  static bool CheckNetwork() { return true; }
  // Asks the player of a type to close its ad.
  void CloseAd(AD_Type adType);

  const std::string& UserId() const { return _userId; }
  // The phone's activity, for networks that want one. Nothing here reads it.
  std::any activityContext;

  // Null when the delay is not above 0: the callback has run.
  std::shared_ptr<AdTimeHandler> CreateTimer(float delay, Callback<> callback, Callback<float> update = {});
  // Also dies with `boundObject`.
  std::shared_ptr<AdTimeHandler> CreateTimer(const Object& boundObject, float delay, Callback<> callback,
                                             Callback<float> update = {});
  std::shared_ptr<AdTimeHandler> CreateOneFrameTimer(Callback<> callback, Callback<float> update = {});
  void AddUpdater(Callback<> updater);
  // Removes the first that is equal.
  void RemoveUpdater(const Callback<>& updater);

  void OpenMask();
  void CloseMask();

  static std::string NormalizeScenario(const std::string& scenario);

  // With whether the rewarded video was watched to its end, just before the request's own callback.
  Signal<bool> GLOBAL_ShowAwardVideoComplete;
  // The same, just after the request's own callback: by then the video's caller has paid what the video bought.
  Signal<bool> GLOBAL_ShowAwardVideoAnswered;
  // With the placement and the trimmed scene, just before a rewarded video request starts.
  Signal<const std::string&, const std::string&> GLOBAL_ShowAwardVideoBefore;

 protected:
  void Update() override;

 private:
  static constexpr size_t DefaultLength = 1024;

  bool TryGetOrCreatePlayer(AD_Type adType, std::shared_ptr<ADPlayer>& player);
  std::shared_ptr<ADPlayer> PlayerCreate(AD_Type adType);
  void PrewarmConfiguredPlayers();
  std::shared_ptr<AdTimeHandler> Schedule(float delay, const Callback<>& callback,
                                          std::shared_ptr<AdTimeHandler> timer);

  std::unordered_map<AD_Type, std::shared_ptr<ADPlayer>> AD_Dicts;
  std::shared_ptr<ADConfig> _adConfig;
  std::shared_ptr<IAdController> _adController;
  std::shared_ptr<AsyncAdPlayer> _curAsyncPlayer;
  std::string _userId;
  bool _isInit = false;
  std::vector<Callback<>> _updateList;
  // The updaters below this index are still to come in the current pass.
  size_t _unvisited = 0;
  std::vector<std::shared_ptr<AdTimeHandler>> _timeHandlers;
};

}  // namespace sprout
