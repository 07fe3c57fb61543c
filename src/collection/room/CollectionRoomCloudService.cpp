#include "collection/room/CollectionRoomCloudService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Task<bool> CollectionRoomCloudService::EnsureNimboLoggedInAsync(std::string /*loginUserId*/, std::string /*playerName*/,
                                                                std::string /*avatarUrl*/) {
  NotBuilt();
  co_return false;
}

void CollectionRoomCloudService::PublishMyPublicSnapshotInBackground() {
  NotBuilt();
}

void CollectionRoomCloudService::ClearCurrentPlayerBinding() {
  NotBuilt();
}

Task<std::shared_ptr<CollectionRoomCloudLoadResult>> CollectionRoomCloudService::LoadVisitorCollectionAsync(
    std::string /*targetLoginUserId*/) {
  NotBuilt();
  co_return CollectionRoomCloudLoadResult::Create(CollectionRoomCloudLoadStatus::Failed, {});
}

}  // namespace sprout
