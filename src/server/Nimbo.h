#pragma once

#include "engine/flow/Task.h"
#include "server/NimboConfigModule.h"
#include "server/NimboOptions.h"

namespace sprout {

// The client of the game server.
class Nimbo {
 public:
  static bool IsInitialized();
  // Every failure arrives through the task.
  static Task<> InitializeAsync(NimboOptions options);
  // The server's published configuration.
  static NimboConfigModule& Config();
};

}  // namespace sprout
