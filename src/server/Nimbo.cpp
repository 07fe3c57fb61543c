#include "server/Nimbo.h"

#include "engine/core/NotBuilt.h"
#include "engine/core/Singletons.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"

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

std::shared_ptr<NimboContext> Nimbo::RequireContext() {
  NotBuilt();
  throw NimboNotInitializedException();
}

void Nimbo::NotifyAuthExpired(const NimboAuthExpiredException& /*error*/) {
  NotBuilt();
}

void Nimbo::NotifyBlockingError(const NimboBlockingException& /*error*/) {
  NotBuilt();
}

void Nimbo::NotifyLoggedIn() {
  NotBuilt();
}

void Nimbo::NotifyLoggedOut() {
  NotBuilt();
}

}  // namespace sprout
