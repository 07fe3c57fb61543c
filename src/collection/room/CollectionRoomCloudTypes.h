#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomSaveData.h"

namespace sprout {

enum class CollectionRoomCloudLoadStatus {
  Success,
  CloudNotConfigured,
  AuthUnavailable,
  InvalidTarget,
  SnapshotMissing,
  SnapshotInvalid,
  Failed,
};
ENUM_NAMES(CollectionRoomCloudLoadStatus, Success, CloudNotConfigured, AuthUnavailable, InvalidTarget, SnapshotMissing,
           SnapshotInvalid, Failed)

// The header of a published room: who published it, and when.
struct CollectionRoomSnapshotData {
  int SnapshotVersion = 3;
  // Unix seconds.
  int64_t SnapshotTimestamp = 0;
  std::string PlayerId;
  std::string PlayerName;
  std::string PlayerAvatarUrl;
  int CabinetCapacity = 1;
  int VisiblePlantCount = 0;
};

// Another player's room, as it was loaded for a visit.
struct CollectionRoomCloudLoadResult {
  static std::shared_ptr<CollectionRoomCloudLoadResult> Create(CollectionRoomCloudLoadStatus status,
                                                               std::string errorMessage) {
    auto result = std::make_shared<CollectionRoomCloudLoadResult>();
    result->Status = status;
    result->ErrorMessage = std::move(errorMessage);
    return result;
  }

  CollectionRoomCloudLoadStatus Status = CollectionRoomCloudLoadStatus::Success;
  std::shared_ptr<CollectionRoomSnapshotData> Snapshot;
  // The restored visitor room.
  std::shared_ptr<CollectionRoomSaveData> SaveData;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  bool LikedByMe = false;
  std::string LikeResetAt;
  std::string ErrorMessage;
};

}  // namespace sprout
