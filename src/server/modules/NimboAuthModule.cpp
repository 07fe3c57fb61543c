#include "server/modules/NimboAuthModule.h"

#include "engine/core/Strings.h"
#include "engine/system/Clock.h"
#include "server/Nimbo.h"

namespace sprout {

namespace {

bool IsBlankText(const NimboText& text) {
  return !text || IsBlank(*text);
}

void AddIfNotEmpty(NimboObject& body, std::string_view key, const NimboText& value) {
  if (!IsBlankText(value)) body[key] = *value;
}

}  // namespace

Task<NimboLoginResult> NimboAuthModule::LoginWithUserIdAsync(std::string loginProvider, std::string loginUserId,
                                                             std::shared_ptr<const NimboProfile> profile) {
  RequireNotEmpty(loginProvider, "loginProvider");
  RequireNotEmpty(loginUserId, "loginUserId");
  NimboValue body = CreateLoginBody(*GetContext(), loginProvider, profile.get(), loginUserId, std::nullopt);
  co_return co_await ExecutePublicAsync<NimboLoginResult>(
      [body = std::move(body), loginProvider, loginUserId](NimboContextPtr context) {
        return LoginInternalAsync(std::move(context), body, loginProvider, loginUserId);
      });
}

Task<NimboLoginResult> NimboAuthModule::LoginWithCodeAsync(std::string loginProvider, std::string code,
                                                           std::shared_ptr<const NimboProfile> profile) {
  RequireNotEmpty(loginProvider, "loginProvider");
  RequireNotEmpty(code, "code");
  NimboValue body = CreateLoginBody(*GetContext(), loginProvider, profile.get(), std::nullopt, code);
  co_return co_await ExecutePublicAsync<NimboLoginResult>(
      [body = std::move(body), loginProvider](NimboContextPtr context) {
        return LoginInternalAsync(std::move(context), body, loginProvider, std::nullopt);
      });
}

NimboValue NimboAuthModule::CreateLoginBody(const NimboContext& context, const std::string& loginProvider,
                                            const NimboProfile* profile, const NimboText& loginUserId,
                                            const NimboText& code) {
  NimboObject body;
  body["game_key"] = context.Options.GameKey;
  body["login_provider"] = loginProvider;
  AddIfNotEmpty(body, "login_user_id", loginUserId);
  AddIfNotEmpty(body, "code", code);
  AddIfNotEmpty(body, "device_id", context.Options.DeviceId);
  AddIfNotEmpty(body, "client_version", context.Options.ClientVersion);
  if (profile) {
    AddIfNotEmpty(body, "nickname", profile->Nickname);
    AddIfNotEmpty(body, "avatar_url", profile->AvatarUrl);
    if (!profile->ProfileJson.IsNull()) body["profile_json"] = profile->ProfileJson;
  }
  return body;
}

Task<NimboLoginResult> NimboAuthModule::LoginInternalAsync(NimboContextPtr context, NimboValue body,
                                                           std::string requestedLoginProvider,
                                                           NimboText requestedLoginUserId) {
  const NimboMap data = co_await context->Http.PostJsonAsync("/auth/login/exchange", std::move(body), false);
  NimboLoginResult result = NimboModelMapper::ToLoginResult(data);
  // An answer without a token is no login: the session that may be there stays, and so does its stored copy.
  if (IsBlankText(result.AccessToken)) throw NimboException("Login response holds no access token.");
  if (IsBlankText(result.LoginProvider)) result.LoginProvider = requestedLoginProvider;
  if (IsBlankText(result.LoginUserId)) result.LoginUserId = requestedLoginUserId;
  co_await UpdateSessionAsync(context, result);
  Nimbo::NotifyLoggedIn();
  co_return result;
}

Task<> NimboAuthModule::UpdateSessionAsync(NimboContextPtr context, NimboLoginResult result) {
  std::optional<DateTime> expiresAt;
  if (result.ExpiresIn > 0) expiresAt = Clock::UtcNow() + TimeSpan::FromSeconds(result.ExpiresIn);
  context->Session.Update(result.AccessToken, expiresAt, result.PlayerId, result.ProjectAccountId, result.LoginProvider,
                          result.LoginUserId);
  auto stored = std::make_shared<const NimboStoredSession>(
      NimboStoredSession{result.AccessToken, expiresAt, result.PlayerId, result.ProjectAccountId, result.LoginProvider,
                         result.LoginUserId});
  // The client logs in again with this identity by itself when a call finds the session expired.
  context->RenewableSession = stored;
  co_await context->TokenStore->SaveAsync(std::move(stored));
}

Task<> NimboAuthModule::LogoutAsync() {
  co_await LogoutInternalAsync(GetContext());
}

Task<> NimboAuthModule::LogoutInternalAsync(NimboContextPtr context) {
  std::exception_ptr held;
  if (context->Session.HasAccessToken()) {
    try {
      co_await context->Http.PostJsonAsync("/auth/logout", NimboObject{}, true);
    } catch (const NimboAuthExpiredException&) {
      // The server has already forgotten the session.
    } catch (const NimboBlockingException& blocking) {
      Nimbo::NotifyBlockingError(blocking);
      held = std::current_exception();
    } catch (...) {
      held = std::current_exception();
    }
  }
  context->Session.Clear();
  co_await context->TokenStore->ClearAsync();
  Nimbo::NotifyLoggedOut();
  if (held) std::rethrow_exception(held);
}

}  // namespace sprout
