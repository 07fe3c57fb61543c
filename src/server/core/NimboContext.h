#pragma once

#include <memory>

#include "engine/core/Callback.h"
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
  // The stored session that the start put in place without the server's word on it (no check was asked, or the check
  // failed otherwise than by an expiry); null once the server has confirmed it.
  std::shared_ptr<const NimboStoredSession> UncheckedStoredSession;
  NimboHttpClient Http{*this};
};

using NimboContextPtr = std::shared_ptr<NimboContext>;

}  // namespace sprout
