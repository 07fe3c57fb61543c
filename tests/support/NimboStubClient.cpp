/*
 * Adds the bootstrap route, which tells a client with the right game key the project's name, the
 * server's time, the maintenance state, the feature flags and the dynamic configuration.
 */
#include "support/NimboStub.h"

namespace sprout {

void AddClientRoutes(NimboStub& stub) {
  stub.Add("GET", "/client/bootstrap", [](NimboStub::Call& call) {
    const auto key = call.Query.find("game_key");
    // The key is the one check; no token is asked for.
    if (key == call.Query.end() || key->second != call.Data.GameKey) {
      return NimboStub::Error(403, 10010, "unknown game key");
    }
    const NimboStub::State& data = call.Data;
    NimboObject answer{{"project_name", "萌芽实验室"},
                       {"server_time", NimboStub::Now()},
                       {"maintenance_mode", data.MaintenanceMode},
                       {"feature_flags", data.FeatureFlags},
                       {"dynamic_config", data.DynamicConfig}};
    // Left out when empty, so the client meets a missing field and not an empty text.
    if (!data.MaintenanceMessage.empty()) answer["maintenance_message"] = data.MaintenanceMessage;
    if (!data.MinClientVersion.empty()) answer["min_client_version"] = data.MinClientVersion;
    return NimboStub::Ok(std::move(answer));
  });
}

}  // namespace sprout
