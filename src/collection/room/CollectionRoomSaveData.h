#pragma once

#include <memory>
#include <vector>

#include "collection/inventory/InventorySlot.h"

namespace sprout {

// A collection room in memory: the player's own, a visited one, or one that travels with a leaderboard row.
struct CollectionRoomSaveData {
  // Display places, 1 to 4 once the room has been normalised.
  int CabinetCapacity = 1;
  // How many times the cabinet has been expanded, which prices the next expansion; 0 to 3 once normalised.
  int ExpandCount = 0;
  // The kept plants, in the order they were put in. The room never holds an empty slot.
  std::vector<std::shared_ptr<InventorySlot>> PlantSlots;

  FIELDS(CollectionRoomSaveData, CabinetCapacity, ExpandCount, PlantSlots)
};

}  // namespace sprout
