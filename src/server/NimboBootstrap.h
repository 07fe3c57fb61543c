#pragma once

#include "engine/flow/Task.h"
#include "server/NimboOptions.h"

namespace sprout {

class GameGlobalConfig;

// The game's one shared start of the game server's client.
class NimboBootstrap {
 public:
  // Whether the settings name a server and a game key.
  static bool IsConfigured();
  // False when there is no server in the settings, or the start failed; never throws. Callers that arrive while a
  // start runs share it and its answer.
  static Task<bool> EnsureInitializedAsync();
  // What the game starts the client with: the settings, this build's number and the device's local id.
  static NimboOptions CreateOptions(const GameGlobalConfig& settings);
};

}  // namespace sprout
