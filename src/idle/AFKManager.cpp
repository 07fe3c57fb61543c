#include "idle/AFKManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool AFKManager::IsRuntimeControlActive() {
  NotBuilt();
  return false;
}

}  // namespace sprout
