#include "server/core/NimboSession.h"

#include "engine/core/NotBuilt.h"
#include "engine/core/Strings.h"

namespace sprout {

bool NimboSession::HasAccessToken() const {
  return _accessToken && !IsBlank(*_accessToken);
}

void NimboSession::Update(NimboText accessToken, std::optional<DateTime> expiresAt, NimboText playerId,
                          NimboText projectAccountId, NimboText loginProvider, NimboText loginUserId) {
  _accessToken = std::move(accessToken);
  _expiresAt = expiresAt;
  _identity = std::make_shared<const NimboIdentity>(NimboIdentity{std::move(loginProvider), std::move(loginUserId),
                                                                  std::move(playerId), std::move(projectAccountId)});
}

void NimboSession::Clear() {
  _accessToken.reset();
  _expiresAt.reset();
  _identity = std::make_shared<const NimboIdentity>();
}

Task<> NimboPrefsTokenStore::SaveAsync(std::shared_ptr<const NimboStoredSession> /*session*/) {
  NotBuilt();
  co_return;
}

Task<std::shared_ptr<NimboStoredSession>> NimboPrefsTokenStore::LoadAsync() {
  NotBuilt();
  co_return nullptr;
}

Task<> NimboPrefsTokenStore::ClearAsync() {
  NotBuilt();
  co_return;
}

void NimboPrefsTokenStore::DeleteAll() {
  NotBuilt();
}

}  // namespace sprout
