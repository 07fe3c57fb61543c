#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "platform/ads/ADConfig.h"

namespace sprout {

enum class AD_Type { AwardVideo = 0, Splash = 1, Interaction = 2 };
ENUM_NAMES(AD_Type, AwardVideo, Splash, Interaction)

class ADPlayer;

// Adapts one ad network to the ADManager.
class IAdController {
 public:
  virtual ~IAdController() = default;

  // Starts the network with the asset and free-form arguments.
  virtual void Init(std::shared_ptr<ADConfig> adConfig, const std::vector<std::any>& args) = 0;
  // Null when the network has no player of that type.
  virtual std::shared_ptr<ADPlayer> CreateAdPlayer(AD_Type type) = 0;
  virtual void EventLog(const std::string& eventTable, const std::string& eventValue,
                        const std::string& eventMessage) = 0;
  // Shows or hides the mask that blocks the game while an ad is fetched.
  virtual void SetMask(bool isOpen) = 0;
};

}  // namespace sprout
