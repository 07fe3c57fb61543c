#include "server/NimboConfigModule.h"

#include "server/core/NimboModels.h"

namespace sprout {

Task<NimboConfigCurrent> NimboConfigModule::GetCurrentAsync() {
  return ExecutePublicAsync<NimboConfigCurrent>(
      [](NimboContextPtr context) { return GetCurrentInternalAsync(std::move(context)); });
}

Task<NimboConfigCurrent> NimboConfigModule::RefreshAsync() {
  return GetCurrentAsync();
}

NimboQuery NimboConfigModule::CreateQuery(const NimboContext& context) {
  NimboQuery query;
  query["game_key"] = context.Options.GameKey;
  query["client_version"] = context.Options.ClientVersion;
  return query;
}

Task<NimboConfigCurrent> NimboConfigModule::GetCurrentInternalAsync(NimboContextPtr context) {
  const NimboMap data = co_await context->Http.GetDataAsync("/config/current", CreateQuery(*context), false);
  co_return NimboModelMapper::ToConfigCurrent(data);
}

}  // namespace sprout
