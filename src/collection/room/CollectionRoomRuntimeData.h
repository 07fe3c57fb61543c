#pragma once

#include <memory>
#include <string>

#include "collection/inventory/InventorySlot.h"

namespace sprout {

class PlantPropData;

// One plant of a room as the screens show it, built when asked for and never stored.
struct CollectionPlantRuntimeData {
  // Whether its freshness has run out; never without a prop.
  bool IsExpired() const;
  // 0 without a plant.
  int CropId() const { return PlantData ? PlantData->PlantId : 0; }
  // 0 without a slot.
  int RarityId() const { return SlotData ? SlotData->RarityId : 0; }

  std::shared_ptr<InventorySlot> SlotData;
  std::shared_ptr<PlantInventoryData> PlantData;
  // Shares the plant's freshness countdown.
  std::shared_ptr<PlantPropData> PropData;
};

// One cell of the cabinet: a plant, an empty place, or the place that buys another.
struct CollectionRoomCellData {
  bool HasPlant() const { return RuntimeData && RuntimeData->PlantData; }
  // -1 without a plant.
  int SlotIndex() const { return HasPlant() && RuntimeData->SlotData ? RuntimeData->SlotData->Index : -1; }
  std::shared_ptr<PlantInventoryData> PlantData() const { return RuntimeData ? RuntimeData->PlantData : nullptr; }
  std::shared_ptr<PlantPropData> PropData() const { return HasPlant() ? RuntimeData->PropData : nullptr; }
  int CropId() const { return HasPlant() ? RuntimeData->CropId() : 0; }
  int RarityId() const { return HasPlant() ? RuntimeData->RarityId() : 0; }
  bool IsExpired() const { return HasPlant() && RuntimeData->IsExpired(); }
  bool IsEmptyCell() const { return !HasPlant() && !IsExpandCell; }

  std::shared_ptr<CollectionPlantRuntimeData> RuntimeData;
  bool IsSelected = false;
  bool IsExpandCell = false;
  bool IsVisitorMode = false;
};

// One choice of the crop filter.
struct CollectionRoomFilterOption {
  // -1 for every crop.
  int CropId = -1;
  std::string DisplayName;
};

}  // namespace sprout
