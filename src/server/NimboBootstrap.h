#pragma once

#include "engine/flow/Task.h"

namespace sprout {

// The game's one shared start of the game server's client.
class NimboBootstrap {
 public:
  // Whether the settings name a server and a game key.
  static bool IsConfigured();
  // False when there is no server in the settings, or the start failed; never throws. Callers that arrive while a
  // start runs share it.
  static Task<bool> EnsureInitializedAsync();
};

}  // namespace sprout
