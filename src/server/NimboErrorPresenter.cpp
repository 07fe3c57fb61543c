#include "server/NimboErrorPresenter.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

std::shared_ptr<INimboErrorPresenter> NimboDefaultErrorPresenter::Instance() {
  NotBuilt();
  return nullptr;
}

void NimboDefaultErrorPresenter::ShowBlockingError(const NimboBlockingException* /*error*/) {
  NotBuilt();
}

void NimboDefaultErrorPresenter::ShowAuthExpired(const NimboAuthExpiredException* /*error*/) {
  NotBuilt();
}

std::pair<std::string, std::string> NimboDefaultErrorPresenter::BlockingTexts(const NimboBlockingException* /*error*/) {
  NotBuilt();
  return {};
}

std::string NimboDefaultErrorPresenter::AuthExpiredMessage(const NimboAuthExpiredException* /*error*/) {
  NotBuilt();
  return {};
}

}  // namespace sprout
