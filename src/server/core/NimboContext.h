#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "server/NimboOptions.h"
#include "server/core/NimboHttpClient.h"
#include "server/core/NimboSession.h"

namespace sprout {

class INimboErrorPresenter;
struct NimboBootstrapResult;

// What one initialisation of the client holds. Calls in flight share it, so a shutdown or a new initialisation,
// which drops it, never pulls it from under them.
struct NimboContext {
  explicit NimboContext(NimboOptions options);
  NimboContext(const NimboContext&) = delete;
  NimboContext& operator=(const NimboContext&) = delete;

  // BaseUrl trimmed, without a trailing "/", ending in "/api".
  NimboOptions Options;
  NimboSession Session;
  // The options' own, or the usual one.
  std::shared_ptr<INimboTokenStore> TokenStore;
  // May be null.
  std::shared_ptr<INimboErrorPresenter> ErrorPresenter;
  // Run by the blocking dialog's button; when empty, the button quits.
  Callback<> ExitHandler;
  // Empty until the start-up answer has been read.
  std::shared_ptr<const NimboBootstrapResult> Bootstrap;
  // The session that the client itself put in place, restored by the start or saved by a login: when a call finds it
  // expired, the client can log in again with its identity by itself.
  std::shared_ptr<const NimboStoredSession> RenewableSession;
  // The token that the latest renewal replaced, so that calls that meet the same expiry share that renewal, and the
  // renewal's task, kept until the next one.
  std::optional<std::string> RenewedToken;
  std::optional<Task<>> Renewal;
  // From before the renewal starts until it has ended, also while it runs on without a wait at first: calls wait on it.
  bool IsRenewing = false;
  NimboHttpClient Http{*this};
};

using NimboContextPtr = std::shared_ptr<NimboContext>;

}  // namespace sprout
