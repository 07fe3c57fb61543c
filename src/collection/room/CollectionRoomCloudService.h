#pragma once

#include <string>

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

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
