#pragma once

#include <memory>
#include <string>

#include "collection/room/CollectionRoomCloudTypes.h"
#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// Shares the collection room through the game server.
class CollectionRoomCloudService : public MgrBase<CollectionRoomCloudService> {
 public:
  // Binds this player, and logs them in unless the session is theirs already.
  Task<bool> EnsureNimboLoggedInAsync(std::string loginUserId, std::string playerName, std::string avatarUrl);
  void PublishMyPublicSnapshotInBackground();
  void ClearCurrentPlayerBinding();
  // Another player's public room, by their login id. Reports its own failures as a status, and never throws.
  Task<std::shared_ptr<CollectionRoomCloudLoadResult>> LoadVisitorCollectionAsync(std::string targetLoginUserId);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
