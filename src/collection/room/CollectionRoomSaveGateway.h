#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Files.h"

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
  // The names under which the account keeps their writes while they are owed.
  static constexpr std::string_view MainDataFile = "CollectionRoomMain";
  static constexpr std::string_view PendingIncomeFile = "CollectionRoomPendingIncome";

  // Each normalises, writes and answers whether the new content is in place. One that failed, or whose folder could
  // not be flushed after it, is told to the player and written again at the next write point (Account::WriteBeside).
  static bool SaveMainData();
  static bool SavePendingIncomeData();
  // The same writes, which only say how far they got: what the account keeps while they are owed, so that each writes
  // the room or the income as it stands then.
  static WriteOutcome WriteMainData();
  static WriteOutcome WritePendingIncomeData();
  // The room first.
  static bool SaveAllData();
  // Reads every plant's freshness, which moves a start ahead of the game's own time to now and marks one that has run
  // out as ended for good, and writes the room when that changed anything. False only when that write failed.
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
