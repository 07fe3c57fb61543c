#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/fields/Fields.h"
#include "engine/flow/Task.h"
#include "engine/system/DateTime.h"

namespace sprout {

using NimboText = std::optional<std::string>;

// Who is logged in. Never changed once made: the session installs a new one.
struct NimboIdentity {
  NimboText LoginProvider;
  NimboText LoginUserId;
  NimboText PlayerId;
  NimboText ProjectAccountId;
  FIELDS(NimboIdentity, LoginProvider, LoginUserId, PlayerId, ProjectAccountId)
};

// The logged-in state of one client context, in memory.
class NimboSession {
 public:
  NimboSession() = default;

  const NimboText& AccessToken() const { return _accessToken; }
  // In UTC; absent when the server gave none.
  const std::optional<DateTime>& ExpiresAt() const { return _expiresAt; }
  // Never null.
  const std::shared_ptr<const NimboIdentity>& Identity() const { return _identity; }
  const NimboText& PlayerId() const { return _identity->PlayerId; }
  const NimboText& ProjectAccountId() const { return _identity->ProjectAccountId; }
  const NimboText& LoginProvider() const { return _identity->LoginProvider; }
  const NimboText& LoginUserId() const { return _identity->LoginUserId; }
  bool HasAccessToken() const;

  void Update(NimboText accessToken, std::optional<DateTime> expiresAt, NimboText playerId, NimboText projectAccountId,
              NimboText loginProvider, NimboText loginUserId);
  void Clear();

 private:
  NimboText _accessToken;
  std::optional<DateTime> _expiresAt;
  std::shared_ptr<const NimboIdentity> _identity = std::make_shared<NimboIdentity>();
};

// What a token store keeps of a session.
struct NimboStoredSession {
  NimboText AccessToken;
  std::optional<DateTime> ExpiresAt;
  NimboText PlayerId;
  NimboText ProjectAccountId;
  NimboText LoginProvider;
  NimboText LoginUserId;
};

// Keeps the session across runs. An application may give its own in the options.
class INimboTokenStore {
 public:
  virtual ~INimboTokenStore() = default;
  // Null forgets what is kept.
  virtual Task<> SaveAsync(std::shared_ptr<const NimboStoredSession> session) = 0;
  // Null when no token is kept.
  virtual Task<std::shared_ptr<NimboStoredSession>> LoadAsync() = 0;
  virtual Task<> ClearAsync() = 0;
};

// The usual store: the token in the credential store, the rest in the preferences under "NimboSdk.Session.". A token
// that an older build left in the preferences moves to the credential store when it is read.
class NimboPrefsTokenStore final : public INimboTokenStore {
 public:
  static constexpr const char* Prefix = "NimboSdk.Session.";

  Task<> SaveAsync(std::shared_ptr<const NimboStoredSession> session) override;
  Task<std::shared_ptr<NimboStoredSession>> LoadAsync() override;
  Task<> ClearAsync() override;

 private:
  void DeleteAll();
};

}  // namespace sprout
