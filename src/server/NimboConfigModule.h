#pragma once

#include <memory>

#include "server/core/NimboJson.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// A map of the server's configuration, in the server's order: nested maps are JSON objects.
using NimboConfigMap = NimboObject;

// The configuration the game server publishes for this game and client version. Neither map is ever null.
struct NimboConfigCurrent {
  NimboMap FeatureFlags = std::make_shared<NimboObject>();
  NimboMap DynamicConfig = std::make_shared<NimboObject>();
  FIELDS(NimboConfigCurrent, FeatureFlags, DynamicConfig)
};

// Needs no login. Reached as Nimbo::Config().
class NimboConfigModule final : public NimboModuleBase {
 public:
  // A fresh copy at every call; fails when the client is not initialised or the server does not answer.
  Task<NimboConfigCurrent> GetCurrentAsync();
  // The same call.
  Task<NimboConfigCurrent> RefreshAsync();

 private:
  static NimboQuery CreateQuery(const NimboContext& context);
  static Task<NimboConfigCurrent> GetCurrentInternalAsync(NimboContextPtr context);
};

}  // namespace sprout
