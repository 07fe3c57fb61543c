#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/startup/saves/PersistentData.h"

namespace sprout {

// What the room has earned in the player's absence, and the player has not yet claimed.
struct CollectionRoomPendingIncomeData {
  bool HasReward() const { return PendingOfflineGold >= 1 || PendingOfflineRp > 0; }

  int64_t PendingOfflineGold = 0;
  int64_t PendingOfflineRp = 0;
  double PendingOfflineSeconds = 0;
  int PendingOfflineCycles = 0;
  // The end of the latest absence added, in milliseconds of the game's own time; 0 before the first. An absence is
  // counted from the game document, written after this file: a game killed in between finds here what it had added.
  int64_t SettledUntil = 0;

  FIELDS(CollectionRoomPendingIncomeData, PendingOfflineGold, PendingOfflineRp, PendingOfflineSeconds,
         PendingOfflineCycles, SettledUntil)
};

// Keeps it in a file of its own.
class CollectionRoomPendingIncomePersistentData
    : public SinglePersistentData<CollectionRoomPendingIncomePersistentData> {
 public:
  std::string SaveKey() const override { return "Collection_Room_PendingIncome"; }
  // Makes a missing record, and nothing in it below 0.
  void EnsureDataValid();

  std::shared_ptr<CollectionRoomPendingIncomeData> PendingIncomeData =
      std::make_shared<CollectionRoomPendingIncomeData>();

  FIELDS(CollectionRoomPendingIncomePersistentData, PendingIncomeData)
};

}  // namespace sprout
