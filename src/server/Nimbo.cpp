#include "server/Nimbo.h"

#include "engine/core/NotBuilt.h"
#include "engine/core/Singletons.h"

namespace sprout {

bool Nimbo::IsInitialized() {
  NotBuilt();
  return false;
}

Task<> Nimbo::InitializeAsync(NimboOptions /*options*/) {
  NotBuilt();
  co_return;
}

NimboConfigModule& Nimbo::Config() {
  return Singletons::Get<NimboConfigModule>();
}

Task<NimboConfigCurrent> NimboConfigModule::GetCurrentAsync() {
  NotBuilt();
  co_return NimboConfigCurrent{};
}

}  // namespace sprout
