#pragma once

#include <memory>
#include <string>

#include "plants/model/PlantInventoryData.h"

namespace sprout {

// A place in the bag or in the collection room.
struct InventorySlot {
  // Its own number, which is not its position in the list.
  int Index = 0;
  int ItemId = 0;
  int Count = 0;
  std::string InstanceData;
  int RarityId = 0;
  std::shared_ptr<PlantInventoryData> PlantData;

  FIELDS(InventorySlot, Index, ItemId, Count, InstanceData, RarityId, PlantData)
};

}  // namespace sprout
