#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/ads/ADConfig.h"

namespace sprout {

enum class AD_Type { AwardVideo, Splash, Interaction };

// Adapts one ad network to the ADManager.
class IAdController {
 public:
  virtual ~IAdController() = default;

  virtual void Init(std::shared_ptr<ADConfig> adConfig, const std::vector<std::any>& args) = 0;
};

}  // namespace sprout
