#include "engine/core/NotBuilt.h"
#include "idle/AFKManager.h"

namespace sprout {

Task<bool> AFKManager::WaitMaskPanelReadyAsync(CancellationToken) {
  NotBuilt();
  co_return false;
}

Task<bool> AFKManager::MoveCursorToAsync(Ref<Node>, CancellationToken) {
  NotBuilt();
  co_return false;
}

}  // namespace sprout
