#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "collection/room/CollectionRoomCloudTypes.h"
#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"
#include "server/core/NimboModels.h"

namespace sprout {

class NimboAuthExpiredException;

// Shares the collection room through the game server: binds the logged-in player, publishes the public snapshot of
// the room whenever it changes, loads other players' rooms for a visit, and reads and sets likes. Sharing needs the
// store's channel, a logged-in player and a configured server; without them every operation answers with a status.
class CollectionRoomCloudService : public MgrBase<CollectionRoomCloudService> {
 public:
  static constexpr std::string_view TapLoginProvider = "tap";
  static constexpr std::string_view SpaceContentType = "application/json";
  static constexpr int64_t UnknownSpaceVersion = -1;

  // Binds this player, and logs them in unless the session is theirs already. Errors of the server's client pass
  // to the caller.
  Task<bool> EnsureNimboLoggedInAsync(std::string loginUserId, std::string playerName, std::string avatarUrl);
  // Marks the snapshot dirty and starts the publish loop unless one runs; returns at once.
  void PublishMyPublicSnapshotInBackground();
  // The same, and waits for the loop's answer.
  Task<bool> PublishMyPublicSnapshotAsync();
  void ClearCurrentPlayerBinding();

  // Another player's public room, by their login id. Reports its own failures as a status.
  Task<std::shared_ptr<CollectionRoomCloudLoadResult>> LoadVisitorCollectionAsync(std::string targetLoginUserId);
  // The room screen's calls, which its tests replace. A like's failure carries the server's words, and none when no
  // answer came.
  virtual Task<std::shared_ptr<CollectionRoomCloudVisitorSocialResult>> LoadVisitorSocialSummaryAsync(
      std::string targetLoginUserId, int recentLikeLimit);
  virtual Task<std::shared_ptr<CollectionRoomCloudSocialResult>> LoadMySocialSummaryAsync(int recentLikeLimit);
  virtual Task<std::shared_ptr<CollectionRoomCloudLikeActionResult>> SetVisitorLikeAsync(std::string targetLoginUserId,
                                                                                         bool liked,
                                                                                         int recentLikeLimit);

  // The settings exist and name a game server.
  bool IsFeatureConfigured() const;

  const std::string& CurrentLoginUserId() const { return _currentLoginUserId; }
  int64_t CurrentContentVersion() const { return _currentContentVersion; }
  bool IsSnapshotDirty() const { return _isSnapshotDirty; }
  bool IsPublishing() const;

 protected:
  void OnCreateMge() override;

 private:
  Task<bool> EnsureNimboInitializedAsync();
  Task<bool> EnsureCurrentPlayerCloudSessionAsync();
  Task<bool> LoginInternalAsync(std::string loginUserId, std::string playerName, std::string avatarUrl);
  // False when the server called the session expired meanwhile, which clears the binding.
  Task<bool> RefreshMySpaceVersionAsync();
  void Bind(const std::string& loginUserId, const std::string& playerName, const std::string& avatarUrl);
  // A room left dirty by a loop that found no session goes out once a login works, whoever asked for it; one left
  // dirty by a failed upload waits for the next change.
  void PublishIfLeftDirty();
  // The store's player of this launch is still logged in with that id.
  static bool IsStillThePlayer(const std::string& loginUserId);
  Task<bool> PublishDirtySnapshotLoopAsync();
  Task<std::vector<CollectionRoomCloudLikeUserData>> LoadRecentLikesAfterActionAsync(std::string target, int limit);
  static bool IsCurrentIdentityMatched(const std::string& loginUserId);
  bool CanPublishCurrentSnapshot() const;
  static std::vector<CollectionRoomCloudLikeUserData> BuildLikeUserDataList(
      const std::vector<NimboSpaceLikeItem>& items);
  void BindCollectionEvents();
  void BindNimboEvents();
  void HandleCollectionChanged();
  void HandleNimboAuthExpired(const NimboAuthExpiredException& error);
  void HandleNimboLoggedOut();

  std::optional<Task<bool>> _loginTask;
  std::optional<Task<bool>> _uploadTask;
  std::string _currentLoginUserId;
  std::string _currentPlayerName;
  std::string _currentAvatarUrl;
  int64_t _currentContentVersion = UnknownSpaceVersion;
  bool _isSnapshotDirty = false;
  // The latest loop ended for want of a session; lowered as each loop starts.
  bool _isPublishWaitingForSession = false;
  bool _hasBoundCollectionEvents = false;
  bool _hasBoundNimboEvents = false;
};

}  // namespace sprout
