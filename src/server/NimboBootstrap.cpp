#include "server/NimboBootstrap.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "server/Nimbo.h"

namespace sprout {
namespace {

struct BootstrapSlot {
  // The start under way, or the last one.
  std::optional<Task<bool>> _initializeTask;
};

// The warning of a failure is the words of whoever made the start, then the error's.
Task<bool> InitializeInternalAsync(std::string failureWarning) {
  try {
    co_await Nimbo::InitializeAsync(NimboBootstrap::CreateOptions(*GameGlobalConfig::Instance()));
    co_return Nimbo::IsInitialized();
  } catch (const std::exception& error) {
    Log::Warning("{}{}", failureWarning, error.what());
  }
  co_return false;
}

Task<bool> StartAsync(bool again, std::string failureWarning) {
  if (!NimboBootstrap::IsConfigured()) co_return false;
  BootstrapSlot& slot = Singletons::Get<BootstrapSlot>();
  // The client counts as initialised from the moment a start begins, so a caller during that start waits for its
  // answer instead of taking a client that may yet fail.
  if (slot._initializeTask && slot._initializeTask->IsPending()) {
    const Task<bool> running = *slot._initializeTask;
    co_return co_await running;
  }
  if (Nimbo::IsInitialized()) co_return true;
  if (slot._initializeTask && !again) co_return false;
  slot._initializeTask = InitializeInternalAsync(std::move(failureWarning));
  // A copy: a later start may replace the slot's while this one is awaited.
  const Task<bool> initialize = *slot._initializeTask;
  co_return co_await initialize;
}

}  // namespace

bool NimboBootstrap::IsConfigured() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings && settings->HasNimboConfig();
}

NimboOptions NimboBootstrap::CreateOptions(const GameGlobalConfig& settings) {
  NimboOptions options;
  options.BaseUrl = settings.NimboBaseUrl;
  options.GameKey = settings.NimboGameKey;
  options.ClientVersion = std::to_string(settings.ClientBuildID);
  options.DeviceId = Account::Instance()->LocalId();
  options.EnableLog = Application::IsDevelopmentBuild;
  options.ValidateSessionOnInitialize = settings.NimboValidateSessionOnInitialize;
  return options;
}

Task<bool> NimboBootstrap::EnsureInitializedAsync() {
  return StartAsync(true, std::string(FailureWarning));
}

Task<bool> NimboBootstrap::StartOnceAsync(std::string failureWarning) {
  return StartAsync(false, std::move(failureWarning));
}

}  // namespace sprout
