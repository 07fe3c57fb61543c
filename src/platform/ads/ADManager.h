#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/ads/IAdController.h"

namespace sprout {

// The one door through which the game shows ads.
class ADManager : public Component {
 public:
  static Ref<ADManager> Instance();

  void Init(Callback<> onCallback, std::string userId, std::shared_ptr<ADConfig> adConfig,
            std::shared_ptr<IAdController> controller, std::vector<std::any> args);
  void LoadAD(AD_Type adType);
  // `callback` hears whether the ad was watched.
  void AsyncPlayAD(AD_Type adType, const std::string& adScene, Callback<bool> callback);
  // The player has reached a place where an ad of that type may be offered.
  void EnterAdScenario(AD_Type adType, const std::string& adScene);

  // With whether the rewarded video was watched to its end.
  Signal<bool> GLOBAL_ShowAwardVideoComplete;
};

}  // namespace sprout
