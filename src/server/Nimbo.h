#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "server/NimboConfigModule.h"
#include "server/NimboContext.h"
#include "server/NimboOptions.h"

namespace sprout {

class NimboAnnouncementsModule;
class NimboArchiveModule;
class NimboAuthExpiredException;
class NimboAuthModule;
class NimboBlockingException;
class NimboLeaderboardModule;
class NimboPlayerModule;
class NimboSpaceModule;
struct NimboIdentity;

// The client of the game server: at most one current context, seven modules and five events.
class Nimbo {
 public:
  // True while a context is installed, from the start of an initialisation on.
  static bool IsInitialized();
  // A context whose session holds a token; the expiry is not consulted.
  static bool IsLoggedIn();
  // Empty without a context.
  static std::string AccessToken();
  static std::string PlayerId();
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
  static Task<> InitializeAsync(std::shared_ptr<NimboOptions> options);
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

  // For the client's own modules, executor and transport. The context stays alive while the caller holds it.
  static std::shared_ptr<NimboContext> GetRequiredContext();
  static void NotifyBlockingError(const NimboBlockingException& error);
  // `showDefaultPresenter` false raises only the event.
  static void NotifyAuthExpired(const NimboAuthExpiredException& error, bool showDefaultPresenter = true);
  static void NotifyLoggedIn();
  static void NotifyLoggedOut();
};

}  // namespace sprout
