#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "server/NimboConfigModule.h"
#include "server/NimboOptions.h"

namespace sprout {

struct NimboBootstrapResult;
struct NimboContext;
struct NimboIdentity;
class INimboErrorPresenter;
class NimboAnnouncementsModule;
class NimboArchiveModule;
class NimboAuthExpiredException;
class NimboAuthModule;
class NimboBlockingException;
class NimboLeaderboardModule;
class NimboPlayerModule;
class NimboSpaceModule;

// The client of the game server: at most one current context, seven modules and five events.
class Nimbo {
 public:
  // True while a context is installed, from the start of an initialisation on.
  static bool IsInitialized();
  // A context whose session holds a token; the expiry is not consulted.
  static bool IsLoggedIn();
  // Absent without a context.
  static std::optional<std::string> AccessToken();
  static std::optional<std::string> PlayerId();
  // Null without a context; an empty identity when nobody is logged in.
  static std::shared_ptr<const NimboIdentity> Identity();
  // Null without a context.
  static const NimboOptions* Options();
  // Null without a context, or before the bootstrap answer.
  static const NimboBootstrapResult* Bootstrap();

  static NimboAuthModule& Auth();
  static NimboPlayerModule& Player();
  static NimboConfigModule& Config();
  static NimboAnnouncementsModule& Announcements();
  static NimboLeaderboardModule& Leaderboard();
  static NimboArchiveModule& Archive();
  static NimboSpaceModule& Space();

  // Every failure arrives through the task.
  static Task<> InitializeAsync(NimboOptions options);
  // Drops the context: no logout, the stored session stays, no event.
  static void Shutdown();
  // Both throw NimboNotInitializedException without a context. A null presenter stands for the default one.
  static void SetErrorPresenter(std::shared_ptr<INimboErrorPresenter> presenter);
  static void SetExitHandler(Callback<> handler);

  static Signal<>& OnInitialized();
  static Signal<>& OnLoggedIn();
  static Signal<>& OnLoggedOut();
  // Raised after the presenter was asked to show the error.
  static Signal<const NimboBlockingException&>& OnBlockingError();
  static Signal<const NimboAuthExpiredException&>& OnAuthExpired();

  // What the modules rely on. The context of the current initialisation, which stays alive while the caller holds it;
  // throws NimboNotInitializedException when there is none.
  static std::shared_ptr<NimboContext> GetRequiredContext();
  // Shown by the error presenter when there is one, then raised as OnAuthExpired or OnBlockingError.
  // `showDefaultPresenter` false raises only the event.
  static void NotifyAuthExpired(const NimboAuthExpiredException& error, bool showDefaultPresenter = true);
  // A token call that used `usedToken` was told that its session has expired. When that is the session that the client
  // itself put in place (`NimboContext::RenewableSession`), and the client may log in again with its login identity,
  // the expiry is treated as at the start: the session and its stored copy are cleared, OnAuthExpired is raised without
  // a dialog, and the client logs in again. Calls that meet the same expiry await that one renewal. True when the
  // expiry was so treated; false leaves it to the caller's usual treatment.
  static Task<bool> RenewExpiredSessionAsync(std::shared_ptr<NimboContext> context,
                                             std::optional<std::string> usedToken, NimboAuthExpiredException error);
  // Until the renewal of an expired session under way, if any, has ended: a caller that then looks at the session finds
  // the one that the renewal leaves.
  static Task<> AwaitRenewalAsync();
  // The same for the context that a call holds, which a Shutdown or a new initialisation may have replaced meanwhile.
  static Task<> AwaitRenewalAsync(std::shared_ptr<NimboContext> context);
  static void NotifyBlockingError(const NimboBlockingException& error);
  static void NotifyLoggedIn();
  static void NotifyLoggedOut();
};

}  // namespace sprout
