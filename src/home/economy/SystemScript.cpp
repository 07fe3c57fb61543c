#include "home/economy/SystemScript.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void SystemScript::Active() {
  NotBuilt();
}

}  // namespace sprout
