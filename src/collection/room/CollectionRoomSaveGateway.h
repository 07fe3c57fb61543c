#pragma once

#include <memory>
#include <string>

namespace sprout {

struct CollectionRoomPendingIncomeData;
struct CollectionRoomSaveData;

// The way to the current user's collection room and its pending income. Each member first loads the data of the
// account's device-local user, when that is not the one loaded. The room in memory is the one that every operation
// changes in place; nothing is written until a Save.
class CollectionRoomSaveGateway {
 public:
  // Never null.
  static std::shared_ptr<CollectionRoomSaveData> MainData();
  static std::shared_ptr<CollectionRoomPendingIncomeData> PendingIncomeData();
  // Each normalises, writes and answers whether it was written.
  static bool SaveMainData();
  static bool SavePendingIncomeData();
  // The room first.
  static bool SaveAllData();
  // Reads every plant's freshness as the trusted clock stands, which moves a start that the clock has not reached yet
  // and marks one that has run out as ended for good, and writes the room when that changed anything. False only when
  // that write failed.
  static bool SettleFreshness();
  // Normalises both in memory.
  static void EnsureDataValid();
  // Makes the next use read the files again.
  static void Reload();
  // The user whose data is loaded; empty before the first use.
  static std::string BoundUserId();

  static int GetNormalizedExpandCount(const CollectionRoomSaveData& saveData);
  // Capacity 1 to 4, and an expansion count to match it.
  static void EnsureMainDataValid(CollectionRoomSaveData& saveData);
  // Nothing below 0.
  static void EnsurePendingIncomeValid(CollectionRoomPendingIncomeData& data);
};

}  // namespace sprout
