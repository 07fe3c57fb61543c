#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collection/room/CollectionRoomCloudTypes.h"

namespace sprout {

// Turns the player's room into the public snapshot that other players visit.
class CollectionRoomSnapshotBuilder {
 public:
  // Empty texts stand for the account's own id, name and avatar; a null room for the player's own room.
  static CollectionRoomSnapshotData BuildPublicSnapshot(const std::string& playerId, const std::string& playerName,
                                                        const std::string& playerAvatarUrl,
                                                        const std::shared_ptr<CollectionRoomSaveData>& targetSaveData);
};

// Reads another player's snapshot, which nothing on this side vouches for, and turns it into a room to look at.
class CollectionRoomSnapshotAdapter {
 public:
  // Past these a snapshot is refused whole; a real one stays far below them.
  static constexpr size_t MaxSnapshotBytes = 4 * 1024 * 1024;
  static constexpr size_t MaxPlants = 64;
  static constexpr size_t MaxNodesPerPlant = 4096;
  static constexpr size_t MaxNodes = 16384;
  // A scale above this is read as 1.
  static constexpr float MaxScale = 100;
  // The last second of the year 9999: a put-in time beyond it, or before 1970, is read as 0.
  static constexpr int64_t LatestTimestamp = 253402300799;

  enum class ParseOutcome { Parsed, Empty, TooLarge, NotAnObject };

  // Decodes UTF-8 JSON text into a snapshot that keeps to the limits above: bytes that are not UTF-8 are repaired, a
  // scale above MaxScale reads as 1, a stat that is not a finite float as 0, a put-in time that is no date as 0, and
  // the nodes of a plant that lie on a loop of parents, or below one, are dropped. Throws DataException (or
  // std::out_of_range) for text that is not JSON.
  static ParseOutcome Parse(std::string_view bytes, std::shared_ptr<CollectionRoomSnapshotData>& snapshot);

  // A read-only room of at most four places whose plants never expire. A null snapshot gives an empty room.
  static std::shared_ptr<CollectionRoomSaveData> RestoreVisitorSaveData(
      const std::shared_ptr<const CollectionRoomSnapshotData>& snapshot);
};

}  // namespace sprout
