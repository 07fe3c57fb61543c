#include "server/Nimbo.h"

#include <stdexcept>

#include "engine/core/NotBuilt.h"
#include "engine/core/Singletons.h"
#include "server/NimboErrorPresenter.h"

namespace sprout {
namespace {

struct NimboState {
  std::shared_ptr<NimboContext> Context;
  Signal<> Initialized;
  Signal<> LoggedIn;
  Signal<> LoggedOut;
  Signal<const NimboBlockingException&> BlockingError;
  Signal<const NimboAuthExpiredException&> AuthExpired;
};

NimboState& State() {
  return Singletons::Get<NimboState>();
}

}  // namespace

NimboContext::NimboContext(std::shared_ptr<NimboOptions> options) : _options(std::move(options)) {
  if (!_options) throw std::invalid_argument("options");
  NotBuilt();
}

bool Nimbo::IsInitialized() {
  return State().Context != nullptr;
}

bool Nimbo::IsLoggedIn() {
  NotBuilt();
  return false;
}

std::string Nimbo::AccessToken() {
  NotBuilt();
  return {};
}

std::string Nimbo::PlayerId() {
  NotBuilt();
  return {};
}

std::shared_ptr<const NimboIdentity> Nimbo::Identity() {
  NotBuilt();
  return nullptr;
}

const NimboOptions* Nimbo::Options() {
  const std::shared_ptr<NimboContext>& context = State().Context;
  return context ? &context->Options() : nullptr;
}

const NimboBootstrapResult* Nimbo::Bootstrap() {
  const std::shared_ptr<NimboContext>& context = State().Context;
  return context && context->Bootstrap() ? &*context->Bootstrap() : nullptr;
}

NimboConfigModule& Nimbo::Config() {
  return Singletons::Get<NimboConfigModule>();
}

Task<> Nimbo::InitializeAsync(NimboOptions options) {
  return InitializeAsync(std::make_shared<NimboOptions>(std::move(options)));
}

Task<> Nimbo::InitializeAsync(std::shared_ptr<NimboOptions> /*options*/) {
  NotBuilt();
  co_return;
}

void Nimbo::Shutdown() {
  State().Context.reset();
}

void Nimbo::SetErrorPresenter(std::shared_ptr<INimboErrorPresenter> /*presenter*/) {
  NotBuilt();
}

void Nimbo::SetExitHandler(Callback<> /*handler*/) {
  NotBuilt();
}

Signal<>& Nimbo::OnInitialized() {
  return State().Initialized;
}

Signal<>& Nimbo::OnLoggedIn() {
  return State().LoggedIn;
}

Signal<>& Nimbo::OnLoggedOut() {
  return State().LoggedOut;
}

Signal<const NimboBlockingException&>& Nimbo::OnBlockingError() {
  return State().BlockingError;
}

Signal<const NimboAuthExpiredException&>& Nimbo::OnAuthExpired() {
  return State().AuthExpired;
}

std::shared_ptr<NimboContext> Nimbo::GetRequiredContext() {
  NotBuilt();
  return State().Context;
}

void Nimbo::NotifyBlockingError(const NimboBlockingException& /*error*/) {
  NotBuilt();
}

void Nimbo::NotifyAuthExpired(const NimboAuthExpiredException& /*error*/, bool /*showDefaultPresenter*/) {
  NotBuilt();
}

void Nimbo::NotifyLoggedIn() {
  State().LoggedIn.Emit();
}

void Nimbo::NotifyLoggedOut() {
  State().LoggedOut.Emit();
}

Task<NimboConfigCurrent> NimboConfigModule::GetCurrentAsync() {
  NotBuilt();
  co_return NimboConfigCurrent{};
}

}  // namespace sprout
