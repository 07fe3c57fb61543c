#include "idle/AFKRobotConfig.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

int AFKRobotConfig::DefaultLevel() const {
  NotBuilt();
  return 1;
}

}  // namespace sprout
