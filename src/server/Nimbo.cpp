#include "server/Nimbo.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool Nimbo::IsInitialized() {
  NotBuilt();
  return false;
}

Task<> Nimbo::InitializeAsync(NimboOptions /*options*/) {
  NotBuilt();
  co_return;
}

}  // namespace sprout
