#pragma once

#include "engine/flow/Task.h"

namespace sprout {

// The game's one shared start of the game server's client.
class NimboBootstrap {
 public:
  // False when there is no server in the settings, or the start failed.
  static Task<bool> EnsureInitializedAsync();
};

}  // namespace sprout
