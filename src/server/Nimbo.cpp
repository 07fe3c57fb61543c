#include "server/Nimbo.h"

#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "server/NimboErrorPresenter.h"
#include "server/NimboVersionComparer.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"
#include "server/modules/NimboAnnouncementsModule.h"
#include "server/modules/NimboArchiveModule.h"
#include "server/modules/NimboAuthModule.h"
#include "server/modules/NimboLeaderboardModule.h"
#include "server/modules/NimboPlayerModule.h"
#include "server/modules/NimboSpaceModule.h"

namespace sprout {
namespace {

struct NimboState {
  NimboContextPtr Context;
  Signal<> Initialized;
  Signal<> LoggedIn;
  Signal<> LoggedOut;
  Signal<const NimboBlockingException&> BlockingError;
  Signal<const NimboAuthExpiredException&> AuthExpired;
};

// They hold no state, and exist whether or not the client is initialised.
struct NimboModules {
  NimboAuthModule Auth;
  NimboPlayerModule Player;
  NimboConfigModule Config;
  NimboAnnouncementsModule Announcements;
  NimboLeaderboardModule Leaderboard;
  NimboArchiveModule Archive;
  NimboSpaceModule Space;
};

NimboModules& Modules() {
  return Singletons::Get<NimboModules>();
}

NimboState& State() {
  return Singletons::Get<NimboState>();
}

const NimboContextPtr& Current() {
  return State().Context;
}

// Maintenance first; the version counts only when the server is open.
Task<> BootstrapAsync(NimboContextPtr context) {
  NimboQuery query;
  query["game_key"] = context->Options.GameKey;
  query["client_version"] = context->Options.ClientVersion;
  query["device_id"] = context->Options.DeviceId;
  const NimboMap data = co_await context->Http.GetDataAsync("/client/bootstrap", std::move(query), false);
  context->Bootstrap = std::make_shared<NimboBootstrapResult>(NimboModelMapper::ToBootstrapResult(data));
  const NimboBootstrapResult& bootstrap = *context->Bootstrap;
  if (bootstrap.MaintenanceMode) {
    const std::string message = bootstrap.MaintenanceMessage && !IsBlank(*bootstrap.MaintenanceMessage)
                                    ? *bootstrap.MaintenanceMessage
                                    : "Server is under maintenance.";
    const NimboMaintenanceException error(message, 0);
    Nimbo::NotifyBlockingError(error);
    throw error;
  }
  if (NimboVersionComparer::IsLessThan(context->Options.ClientVersion, bootstrap.MinClientVersion.value_or(""))) {
    const NimboClientUpdateRequiredException error("Client version is lower than the minimum supported version.", 0);
    Nimbo::NotifyBlockingError(error);
    throw error;
  }
}

bool HasStoredLoginIdentity(const NimboStoredSession* stored) {
  return stored && stored->LoginProvider && !IsBlank(*stored->LoginProvider) && stored->LoginUserId &&
         !IsBlank(*stored->LoginUserId);
}

// An expired stored session is no failure: it is forgotten, announced without a dialog, and replaced by a new login
// when the stored identity allows one.
Task<> HandleExpiredStartupSessionAsync(NimboContextPtr context, std::shared_ptr<NimboStoredSession> storedSession,
                                        NimboAuthExpiredException error) {
  context->Session.Clear();
  co_await context->TokenStore->ClearAsync();
  Nimbo::NotifyAuthExpired(error, false);
  if (!context->Options.AutoReloginOnInitialize || !HasStoredLoginIdentity(storedSession.get())) co_return;
  try {
    co_await Nimbo::Auth().LoginWithUserIdAsync(*storedSession->LoginProvider, *storedSession->LoginUserId);
  } catch (const NimboBlockingException&) {
    throw;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the client goes on without a session
  }
}

// A session that a call found expired after the start is renewed as the start's would be. What goes wrong in its login
// stays there: a blocking answer has been shown by the login's own call, and the expiry reaches the caller either way.
Task<> RenewSessionAsync(NimboContextPtr context, std::shared_ptr<NimboStoredSession> renewable,
                         NimboAuthExpiredException error) {
  // However the renewal ends, also by an error of another kind or a frame given up at shutdown, the callers go on.
  struct RenewingMark {
    NimboContextPtr Context;
    ~RenewingMark() { Context->IsRenewing = false; }
  };
  const RenewingMark mark{context};
  try {
    co_await HandleExpiredStartupSessionAsync(context, std::move(renewable), std::move(error));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): see above
  }
}

Task<> RestoreSessionAsync(NimboContextPtr context) {
  const std::shared_ptr<NimboStoredSession> stored = co_await context->TokenStore->LoadAsync();
  if (!stored || !stored->AccessToken || IsBlank(*stored->AccessToken)) co_return;
  if (stored->ExpiresAt && *stored->ExpiresAt <= Clock::UtcNow()) {
    co_await HandleExpiredStartupSessionAsync(
        context, stored, NimboAuthExpiredException("Stored session expired before initialization.", 0));
    co_return;
  }
  context->Session.Update(stored->AccessToken, stored->ExpiresAt, stored->PlayerId, stored->ProjectAccountId,
                          stored->LoginProvider, stored->LoginUserId);
  // Whether or not the server answers for it now, an expiry that a later call meets is treated as the start's.
  context->RenewableSession = stored;
  if (!context->Options.ValidateSessionOnInitialize) co_return;
  std::optional<NimboAuthExpiredException> expired;
  try {
    const NimboPlayerMe me = NimboModelMapper::ToPlayerMe(co_await context->Http.GetDataAsync("/player/me", {}, true));
    context->Session.Update(stored->AccessToken, stored->ExpiresAt, me.PlayerId, me.ProjectAccountId, me.LoginProvider,
                            me.LoginUserId);
  } catch (const NimboAuthExpiredException& error) {
    expired = error;
  } catch (const NimboBlockingException& error) {
    Nimbo::NotifyBlockingError(error);
    throw;
  }
  if (expired) co_await HandleExpiredStartupSessionAsync(context, stored, *expired);
}

}  // namespace

bool Nimbo::IsInitialized() {
  return Current() != nullptr;
}

bool Nimbo::IsLoggedIn() {
  return Current() && Current()->Session.HasAccessToken();
}

std::optional<std::string> Nimbo::AccessToken() {
  return Current() ? Current()->Session.AccessToken() : std::nullopt;
}

std::optional<std::string> Nimbo::PlayerId() {
  return Current() ? Current()->Session.PlayerId() : std::nullopt;
}

std::shared_ptr<const NimboIdentity> Nimbo::Identity() {
  return Current() ? Current()->Session.Identity() : nullptr;
}

const NimboOptions* Nimbo::Options() {
  return Current() ? &Current()->Options : nullptr;
}

const NimboBootstrapResult* Nimbo::Bootstrap() {
  return Current() ? Current()->Bootstrap.get() : nullptr;
}

NimboAuthModule& Nimbo::Auth() {
  return Modules().Auth;
}

NimboPlayerModule& Nimbo::Player() {
  return Modules().Player;
}

NimboConfigModule& Nimbo::Config() {
  return Modules().Config;
}

NimboAnnouncementsModule& Nimbo::Announcements() {
  return Modules().Announcements;
}

NimboLeaderboardModule& Nimbo::Leaderboard() {
  return Modules().Leaderboard;
}

NimboArchiveModule& Nimbo::Archive() {
  return Modules().Archive;
}

NimboSpaceModule& Nimbo::Space() {
  return Modules().Space;
}

Task<> Nimbo::InitializeAsync(NimboOptions options) {
  options.Validate();
  const auto context = std::make_shared<NimboContext>(std::move(options));
  if (!context->ErrorPresenter) context->ErrorPresenter = NimboDefaultErrorPresenter::Instance();
  State().Context = context;
  std::exception_ptr failure;
  try {
    co_await BootstrapAsync(context);
    co_await RestoreSessionAsync(context);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Without the start-up answer nothing is usable; with it, the client stays to say why it is blocked.
    if (!context->Bootstrap && State().Context == context) State().Context.reset();
    std::rethrow_exception(failure);
  }
  State().Initialized.Emit();
}

void Nimbo::Shutdown() {
  State().Context.reset();
}

void Nimbo::SetErrorPresenter(std::shared_ptr<INimboErrorPresenter> presenter) {
  const NimboContextPtr context = GetRequiredContext();
  context->ErrorPresenter = presenter ? std::move(presenter) : NimboDefaultErrorPresenter::Instance();
}

void Nimbo::SetExitHandler(Callback<> handler) {
  GetRequiredContext()->ExitHandler = std::move(handler);
}

Signal<>& Nimbo::OnInitialized() {
  return State().Initialized;
}

Signal<>& Nimbo::OnLoggedIn() {
  return State().LoggedIn;
}

Signal<>& Nimbo::OnLoggedOut() {
  return State().LoggedOut;
}

Signal<const NimboBlockingException&>& Nimbo::OnBlockingError() {
  return State().BlockingError;
}

Signal<const NimboAuthExpiredException&>& Nimbo::OnAuthExpired() {
  return State().AuthExpired;
}

std::shared_ptr<NimboContext> Nimbo::GetRequiredContext() {
  if (!Current()) throw NimboNotInitializedException();
  return Current();
}

void Nimbo::NotifyBlockingError(const NimboBlockingException& error) {
  // Held, so that a presenter that shuts the client down does not pull its own context away.
  const NimboContextPtr context = Current();
  if (context && context->ErrorPresenter) context->ErrorPresenter->ShowBlockingError(&error);
  State().BlockingError.Emit(error);
}

void Nimbo::NotifyAuthExpired(const NimboAuthExpiredException& error, bool showDefaultPresenter) {
  const NimboContextPtr context = Current();
  if (showDefaultPresenter && context && context->ErrorPresenter) context->ErrorPresenter->ShowAuthExpired(&error);
  State().AuthExpired.Emit(error);
}

Task<bool> Nimbo::RenewExpiredSessionAsync(NimboContextPtr context, std::optional<std::string> usedToken,
                                           NimboAuthExpiredException error) {
  if (!usedToken) co_return false;
  if (context->RenewedToken != usedToken) {
    const std::shared_ptr<const NimboStoredSession> renewable = context->RenewableSession;
    // A newer session has replaced the one that the call used: it is left alone, and the call keeps its expiry.
    if (context->Session.HasAccessToken() && context->Session.AccessToken() != usedToken) co_return true;
    if (!renewable || renewable->AccessToken != usedToken || context->Session.AccessToken() != usedToken) {
      co_return false;
    }
    // Nothing could log in again by itself: the player has to, and the usual dialog says so.
    if (!context->Options.AutoReloginOnInitialize || !HasStoredLoginIdentity(renewable.get())) co_return false;
    context->RenewedToken = usedToken;
    context->IsRenewing = true;
    context->Renewal.emplace(RenewSessionAsync(context, std::make_shared<NimboStoredSession>(*renewable), error));
  }
  // This call's expiry is the one being renewed, or renewed already: its caller finds the new session, if any.
  co_await AwaitRenewalAsync(context);
  co_return true;
}

Task<> Nimbo::AwaitRenewalAsync() {
  return AwaitRenewalAsync(Current());
}

Task<> Nimbo::AwaitRenewalAsync(NimboContextPtr context) {
  if (!context || !context->IsRenewing) co_return;
  // The renewal may not be stored yet: a caller that its announcement wakes comes while it is still being started.
  co_await WaitUntil([context] { return !context->IsRenewing; });
}

void Nimbo::NotifyLoggedIn() {
  State().LoggedIn.Emit();
}

void Nimbo::NotifyLoggedOut() {
  State().LoggedOut.Emit();
}

}  // namespace sprout
