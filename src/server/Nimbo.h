#pragma once

#include <memory>

#include "engine/flow/Task.h"
#include "server/NimboConfigModule.h"
#include "server/NimboOptions.h"

namespace sprout {

struct NimboContext;
class NimboAuthExpiredException;
class NimboBlockingException;

// The client of the game server.
class Nimbo {
 public:
  static bool IsInitialized();
  // Every failure arrives through the task.
  static Task<> InitializeAsync(NimboOptions options);
  // The server's published configuration.
  static NimboConfigModule& Config();

  // What the modules rely on. The context of the current initialisation; throws NimboNotInitializedException when
  // there is none.
  static std::shared_ptr<NimboContext> RequireContext();
  // Shown by the error presenter when there is one, then raised as OnAuthExpired or OnBlockingError.
  static void NotifyAuthExpired(const NimboAuthExpiredException& error);
  static void NotifyBlockingError(const NimboBlockingException& error);
  static void NotifyLoggedIn();
  static void NotifyLoggedOut();
};

}  // namespace sprout
