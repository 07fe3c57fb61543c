#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomSaveData.h"

namespace sprout {

enum class CollectionRoomMode { Self, Visitor };
ENUM_NAMES(CollectionRoomMode, Self, Visitor)

// One player who liked a room, as the server gives them.
struct CollectionRoomCloudLikeUserData {
  std::string PlayerId;
  std::string PlayerName;
  std::string AvatarUrl;
  std::string CreatedAt;

  FIELDS(CollectionRoomCloudLikeUserData, PlayerId, PlayerName, AvatarUrl, CreatedAt)
};

// The view parameters of the room screen "BagPanel".
struct CollectionRoomOpenArgs {
  bool IsVisitorMode() const { return Mode == CollectionRoomMode::Visitor; }

  CollectionRoomMode Mode = CollectionRoomMode::Self;
  std::string PlayerId;
  std::string PlayerName;
  // The visited room.
  std::shared_ptr<CollectionRoomSaveData> TargetSaveData;
  // Run by the screen when a visitor closes it.
  std::function<void()> OnVisitorClose;
  bool HasSocialData = false;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  std::vector<CollectionRoomCloudLikeUserData> RecentLikes;
  bool LikedByMe = false;
  std::string LikeResetAt;
};

}  // namespace sprout
