#include "server/NimboBootstrap.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool NimboBootstrap::IsConfigured() {
  NotBuilt();
  return false;
}

Task<bool> NimboBootstrap::EnsureInitializedAsync() {
  NotBuilt();
  co_return false;
}

}  // namespace sprout
