#pragma once

#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "server/NimboOptions.h"

namespace sprout {

class GameGlobalConfig;

// The game's one shared start of the game server's client.
class NimboBootstrap {
 public:
  // How a failed start is logged, before the error's message.
  static constexpr std::string_view FailureWarning = "[NimboBootstrap] Nimbo 初始化失败：";

  // Whether the settings name a server and a game key.
  static bool IsConfigured();
  // False when there is no server in the settings, or the start failed; never throws. Callers that arrive while a
  // start runs share it and its answer.
  static Task<bool> EnsureInitializedAsync();
  // The start on the way home: the same, but once in a launch. After a start that failed it answers false at once,
  // so a server that failed the first start costs the way home no second wait; only EnsureInitializedAsync, during
  // play, tries again. A start that this call makes and that fails is logged with these words.
  static Task<bool> StartOnceAsync(std::string failureWarning = std::string(FailureWarning));
  // What the game starts the client with: the settings, this build's number and the device's local id.
  static NimboOptions CreateOptions(const GameGlobalConfig& settings);
};

}  // namespace sprout
