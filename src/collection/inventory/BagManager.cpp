#include "collection/inventory/BagManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

int BagManager::GetItemCount(int /*itemId*/) const {
  NotBuilt();
  return 0;
}

}  // namespace sprout
