/*
 * Fetches the caller's identity, then writes it to the session in memory and to the token store,
 * so that both hold the same.
 */
#include "server/modules/NimboPlayerModule.h"

namespace sprout {

Task<NimboPlayerMe> NimboPlayerModule::GetMeAsync() {
  return ExecuteAsync<NimboPlayerMe>([](NimboContextPtr context) { return GetMeInternalAsync(std::move(context)); });
}

Task<NimboPlayerMe> NimboPlayerModule::GetMeInternalAsync(NimboContextPtr context) {
  const NimboMap data = co_await context->Http.GetDataAsync("/player/me", {}, true);
  NimboPlayerMe me = NimboModelMapper::ToPlayerMe(data);
  // The server's identity replaces the one held, unset ids included; the token and its expiry stay.
  NimboSession& session = context->Session;
  // Read only after the request, so a token replaced while it ran is the one kept.
  const NimboText token = session.AccessToken();
  const std::optional<DateTime> expiresAt = session.ExpiresAt();
  session.Update(token, expiresAt, me.PlayerId, me.ProjectAccountId, me.LoginProvider, me.LoginUserId);
  // If saving throws, the session in memory already has the new identity.
  co_await context->TokenStore->SaveAsync(std::make_shared<const NimboStoredSession>(
      NimboStoredSession{token, expiresAt, me.PlayerId, me.ProjectAccountId, me.LoginProvider, me.LoginUserId}));
  co_return me;
}

}  // namespace sprout
