#pragma once

#include <memory>
#include <string>

#include "plants/model/PlantInventoryData.h"

namespace sprout {

// A place in the bag or in the collection room.
struct InventorySlot {
  // Empty: no item, or none of it left.
  bool IsEmpty() const { return ItemId < 1 || Count < 1; }

  // Empties the place; it keeps its number.
  void Clear() {
    ItemId = 0;
    Count = 0;
    InstanceData.clear();
    PlantData = nullptr;
    RarityId = 0;
  }

  void Set(int itemId, int count, std::string instanceData, int rarityId,
           std::shared_ptr<PlantInventoryData> plantData) {
    ItemId = itemId;
    Count = count;
    InstanceData = std::move(instanceData);
    RarityId = rarityId;
    PlantData = std::move(plantData);
  }

  void Set(int itemId, int count, std::string instanceData, int rarityId) {
    Set(itemId, count, std::move(instanceData), rarityId, nullptr);
  }

  // Its own number, which is not its position in the list.
  int Index = 0;
  int ItemId = 0;
  int Count = 0;
  // Text of its own: empty for props that stack; may hold the five stats of a plant as JSON.
  std::string InstanceData;
  int RarityId = 0;
  std::shared_ptr<PlantInventoryData> PlantData;

  FIELDS(InventorySlot, Index, ItemId, Count, InstanceData, RarityId, PlantData)
};

}  // namespace sprout
