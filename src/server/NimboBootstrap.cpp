#include "server/NimboBootstrap.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Task<bool> NimboBootstrap::EnsureInitializedAsync() {
  NotBuilt();
  co_return false;
}

}  // namespace sprout
