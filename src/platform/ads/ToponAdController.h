#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "platform/ads/IAdController.h"

namespace sprout {

// The adapter of the game's ad network.
class ToponAdController : public IAdController {
 public:
  // Before Init. The first shows and hides the mask; the second takes an event's name and label.
  void SetListener(Callback<bool> adMaskAction, Callback<const std::string&, const std::string&> logEventAction);
  void Init(std::shared_ptr<ADConfig> adConfig, const std::vector<std::any>& args) override;
};

}  // namespace sprout
