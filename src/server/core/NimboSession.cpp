#include "server/core/NimboSession.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/Preferences.h"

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

namespace {

const std::string TokenKey = std::string(NimboPrefsTokenStore::Prefix) + "access_token";
const std::string ExpiresKey = std::string(NimboPrefsTokenStore::Prefix) + "expires_at";
const std::string PlayerKey = std::string(NimboPrefsTokenStore::Prefix) + "player_id";
const std::string AccountKey = std::string(NimboPrefsTokenStore::Prefix) + "project_account_id";
const std::string ProviderKey = std::string(NimboPrefsTokenStore::Prefix) + "login_provider";
const std::string UserKey = std::string(NimboPrefsTokenStore::Prefix) + "login_user_id";

void SetOrDelete(const std::string& key, const NimboText& value) {
  Preferences& preferences = Preferences::Get();
  if (!value || value->empty()) {
    preferences.Remove(key);
  } else {
    preferences.SetString(key, *value);
  }
}

NimboText ReadText(const std::string& key) {
  const Preferences& preferences = Preferences::Get();
  if (!preferences.Has(key)) return std::nullopt;
  return preferences.GetString(key);
}

std::optional<DateTime> ReadExpiry() {
  const NimboText text = ReadText(ExpiresKey);
  if (!text) return std::nullopt;
  int64_t seconds = 0;
  const std::string_view digits = Trim(*text);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  try {
    return DateTime::FromUnixSeconds(seconds);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

Task<> NimboPrefsTokenStore::SaveAsync(std::shared_ptr<const NimboStoredSession> session) {
  if (!session) {
    DeleteAll();
    co_return;
  }
  if (!session->AccessToken || session->AccessToken->empty()) {
    CredentialStore::Remove(TokenKey);
  } else if (!CredentialStore::Write(TokenKey, *session->AccessToken)) {
    Log::Warning("[NimboPrefsTokenStore] The session's token could not be stored; the next run logs in again.");
  }
  Preferences& preferences = Preferences::Get();
  // A token never stays in the preferences, where an older build may have left one.
  preferences.Remove(TokenKey);
  if (session->ExpiresAt) {
    preferences.SetString(ExpiresKey, std::to_string(session->ExpiresAt->UnixSeconds()));
  } else {
    preferences.Remove(ExpiresKey);
  }
  SetOrDelete(PlayerKey, session->PlayerId);
  SetOrDelete(AccountKey, session->ProjectAccountId);
  SetOrDelete(ProviderKey, session->LoginProvider);
  SetOrDelete(UserKey, session->LoginUserId);
  preferences.Flush();
  co_return;
}

Task<std::shared_ptr<NimboStoredSession>> NimboPrefsTokenStore::LoadAsync() {
  std::optional<std::string> token = CredentialStore::Read(TokenKey);
  Preferences& preferences = Preferences::Get();
  if (preferences.Has(TokenKey)) {
    // Moves a token that an older build kept in the clear, and never leaves one there.
    if (!token || IsBlank(*token)) {
      token = preferences.GetString(TokenKey);
      if (!IsBlank(*token)) CredentialStore::Write(TokenKey, *token);
    }
    preferences.Remove(TokenKey);
    preferences.Flush();
  }
  if (!token || IsBlank(*token)) co_return nullptr;
  auto session = std::make_shared<NimboStoredSession>();
  session->AccessToken = std::move(token);
  session->ExpiresAt = ReadExpiry();
  session->PlayerId = ReadText(PlayerKey);
  session->ProjectAccountId = ReadText(AccountKey);
  session->LoginProvider = ReadText(ProviderKey);
  session->LoginUserId = ReadText(UserKey);
  co_return session;
}

Task<> NimboPrefsTokenStore::ClearAsync() {
  DeleteAll();
  Preferences::Get().Flush();
  co_return;
}

void NimboPrefsTokenStore::DeleteAll() {
  CredentialStore::Remove(TokenKey);
  Preferences& preferences = Preferences::Get();
  for (const std::string* key : {&TokenKey, &ExpiresKey, &PlayerKey, &AccountKey, &ProviderKey, &UserKey}) {
    preferences.Remove(*key);
  }
}

}  // namespace sprout
