#include "platform/ads/ToponAdController.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void ToponAdController::SetListener(Callback<bool>, Callback<const std::string&, const std::string&>) {
  NotBuilt();
}

void ToponAdController::Init(std::shared_ptr<ADConfig>, const std::vector<std::any>&) {
  NotBuilt();
}

}  // namespace sprout
