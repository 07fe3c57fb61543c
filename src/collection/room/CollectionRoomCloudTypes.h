/*
 * Carries data between the collection room's cloud service and its callers, with no logic beyond
 * small factories. A published room is a snapshot that holds plants, each with its stats and the
 * nodes of its picture. Loading a room, reading its social counts and liking it each have a result
 * type, whose status has to be read before its other fields mean anything. The FIELDS and
 * ENUM_NAMES lists repeat the declarations by hand, so a new member or status has to be written in
 * both places.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomSaveData.h"

namespace sprout {

// How the loading of another player's room ended. SnapshotMissing and SnapshotInvalid stand apart
// from Failed, so a caller can tell a room that is absent or unusable from a load that broke down.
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

enum class CollectionRoomCloudSocialStatus {
  Success,
  CloudNotConfigured,
  AuthUnavailable,
  InvalidTarget,
  // Has no counterpart in the load status: the player's own room as a target is told apart from an
  // id that is invalid.
  SelfTarget,
  Failed,
};
ENUM_NAMES(CollectionRoomCloudSocialStatus, Success, CloudNotConfigured, AuthUnavailable, InvalidTarget, SelfTarget,
           Failed)

// One part of a published plant's picture. The keys use all 64 bits and travel as unsigned JSON numbers.
struct CollectionRoomSnapshotSkinNodeData {
  uint64_t Key = 0;
  // Nodes lie in one flat list, so a node's place in the picture comes from the key of its parent
  // and not from nesting.
  uint64_t ParentKey = 0;
  int NodeType = 0;
  int VariantIndex = 0;
  int GrowthPointIndex = 0;
  int SpriteIndex = 0;
  int Weight = 0;
  // Tells a crop id of 0 from no crop id at all, since SourceCropId reads 0 in both cases.
  bool HasSourceCropId = false;
  int SourceCropId = 0;

  FIELDS(CollectionRoomSnapshotSkinNodeData, Key, ParentKey, NodeType, VariantIndex, GrowthPointIndex, SpriteIndex,
         Weight, HasSourceCropId, SourceCropId)
};

struct CollectionRoomSnapshotSkinData {
  std::vector<CollectionRoomSnapshotSkinNodeData> Nodes;

  FIELDS(CollectionRoomSnapshotSkinData, Nodes)
};

// The five stats of a published plant.
struct CollectionRoomSnapshotBaseData {
  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  FIELDS(CollectionRoomSnapshotBaseData, Appearance, Taste, Quality, Storage, Nutrition)
};

// One plant as visitors see it. Its freshness stays private to the owner.
struct CollectionRoomSnapshotPlantData {
  std::string PlantInstanceId;
  int SlotIndex = 0;
  int PlantId = 0;
  int PropItemId = 0;
  std::string DisplayName;
  int StageIndex = 0;
  // The four scales start at 1, the neutral factor; a default of 0 would shrink a plant built
  // without them to nothing.
  float Scale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  int RarityId = 0;
  int RootQuality = 0;
  int LeafQuality = 0;
  int FlowerFruitQuality = 0;
  bool IsHybridPlant = false;
  int HybridRootCropId = 0;
  int HybridLeafCropId = 0;
  int HybridFlowerFruitCropId = 0;
  // Unix seconds.
  int64_t PutInTimestamp = 0;
  CollectionRoomSnapshotBaseData BaseData;
  CollectionRoomSnapshotSkinData Skin;

  FIELDS(CollectionRoomSnapshotPlantData, PlantInstanceId, SlotIndex, PlantId, PropItemId, DisplayName, StageIndex,
         Scale, TrunkScale, LeafScale, FlowerFruitScale, RarityId, RootQuality, LeafQuality, FlowerFruitQuality,
         IsHybridPlant, HybridRootCropId, HybridLeafCropId, HybridFlowerFruitCropId, PutInTimestamp, BaseData, Skin)
};

// A published room: who published it, when, and the plants shown to visitors in display order.
struct CollectionRoomSnapshotData {
  // Stamped into each new snapshot through the default of SnapshotVersion, so raising it changes
  // the number new snapshots carry.
  static constexpr int CurrentVersion = 3;

  int SnapshotVersion = CurrentVersion;
  // Unix seconds.
  int64_t SnapshotTimestamp = 0;
  std::string PlayerId;
  std::string PlayerName;
  std::string PlayerAvatarUrl;
  int CabinetCapacity = 1;
  // Kept beside the list and not derived from it: code that adds or removes plants has to set this
  // too, or the two disagree.
  int VisiblePlantCount = 0;
  // Copying a snapshot copies these pointers only, so both copies share their plants and a change
  // through one shows in the other.
  std::vector<std::shared_ptr<CollectionRoomSnapshotPlantData>> Plants;

  FIELDS(CollectionRoomSnapshotData, SnapshotVersion, SnapshotTimestamp, PlayerId, PlayerName, PlayerAvatarUrl,
         CabinetCapacity, VisiblePlantCount, Plants)
};

// Another player's room, as it was loaded for a visit.
struct CollectionRoomCloudLoadResult {
  // Fills in the status and the message only. Snapshot and SaveData stay null until the caller
  // sets them, also when the status is Success.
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
  // A failed load carries these zeros too, so only Status tells a room without likes from one that
  // was not loaded.
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  bool LikedByMe = false;
  std::string LikeResetAt;
  std::string ErrorMessage;
};

// The counts and recent likers of the player's own room.
struct CollectionRoomCloudSocialResult {
  static std::shared_ptr<CollectionRoomCloudSocialResult> Create(CollectionRoomCloudSocialStatus status,
                                                                 std::string errorMessage) {
    auto result = std::make_shared<CollectionRoomCloudSocialResult>();
    result->Status = status;
    result->ErrorMessage = std::move(errorMessage);
    return result;
  }

  CollectionRoomCloudSocialStatus Status = CollectionRoomCloudSocialStatus::Success;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  std::string LikeResetAt;
  std::vector<CollectionRoomCloudLikeUserData> RecentLikes;
  std::string ErrorMessage;
};

// The same of a visited room, with whether this player likes it.
struct CollectionRoomCloudVisitorSocialResult {
  static std::shared_ptr<CollectionRoomCloudVisitorSocialResult> Create(CollectionRoomCloudSocialStatus status,
                                                                        std::string errorMessage) {
    auto result = std::make_shared<CollectionRoomCloudVisitorSocialResult>();
    result->Status = status;
    result->ErrorMessage = std::move(errorMessage);
    return result;
  }

  CollectionRoomCloudSocialStatus Status = CollectionRoomCloudSocialStatus::Success;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  bool LikedByMe = false;
  std::string LikeResetAt;
  std::vector<CollectionRoomCloudLikeUserData> RecentLikes;
  std::string ErrorMessage;
};

// What a like or an unlike of another player's room came to.
struct CollectionRoomCloudLikeActionResult {
  // After a failure the flags are false and the counts 0 whatever the room's real state, so a
  // screen must not copy them over what it shows.
  static std::shared_ptr<CollectionRoomCloudLikeActionResult> Create(CollectionRoomCloudSocialStatus status,
                                                                     std::string errorMessage) {
    auto result = std::make_shared<CollectionRoomCloudLikeActionResult>();
    result->Status = status;
    result->ErrorMessage = std::move(errorMessage);
    return result;
  }

  CollectionRoomCloudSocialStatus Status = CollectionRoomCloudSocialStatus::Success;
  bool Liked = false;
  bool Created = false;
  bool LikedByMe = false;
  // The visit count is not part of this result; a screen that refreshes from it has to keep the
  // one it had.
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  std::string LikeResetAt;
  std::vector<CollectionRoomCloudLikeUserData> RecentLikes;
  std::string ErrorMessage;
};

}  // namespace sprout
