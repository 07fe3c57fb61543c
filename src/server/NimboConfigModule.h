#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/flow/Task.h"
#include "framework/json/JsonValue.h"

namespace sprout {

// A map of the server's configuration: nested maps are JSON objects.
using NimboConfigMap = OrderedMap<std::string, JsonValue>;

// The configuration the game server publishes for this game and client version.
struct NimboConfigCurrent {
  NimboConfigMap FeatureFlags;
  NimboConfigMap DynamicConfig;
};

// Reached as Nimbo::Config().
class NimboConfigModule {
 public:
  // A fresh copy at every call; fails when the client is not initialised or the server does not answer.
  Task<NimboConfigCurrent> GetCurrentAsync();
};

}  // namespace sprout
