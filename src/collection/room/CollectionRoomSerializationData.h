#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

class OfflineTimeHandler;
struct CollectionRoomSaveData;
struct InventorySlot;
struct PlantInventoryData;
struct PlantSkinData;

// The room file's records. Each is written as an array of its fields in the order of FIELDS, so that order is the
// file's and must not change; a new field goes at the end.

struct CollectionRoomSerializationOfflineTimeData {
  // Milliseconds of the game's own time.
  int64_t StartTimestamp13 = 0;
  float Duration = 0;
  float ExtraTime = 0;

  FIELDS(CollectionRoomSerializationOfflineTimeData, StartTimestamp13, Duration, ExtraTime)
};

struct CollectionRoomSerializationPlantNodeData {
  uint64_t Key = 0;
  uint64_t ParentKey = 0;
  int32_t NodeType = 0;
  // These four carry the node's unsigned 16-bit values.
  int32_t VariantIndex = 0;
  int32_t GrowthPointIndex = 0;
  int32_t SpriteIndex = 0;
  int32_t Weight = 0;
  bool HasSourceCropId = false;
  int32_t SourceCropId = 0;

  FIELDS(CollectionRoomSerializationPlantNodeData, Key, ParentKey, NodeType, VariantIndex, GrowthPointIndex,
         SpriteIndex, Weight, HasSourceCropId, SourceCropId)
};

struct CollectionRoomSerializationPlantSkinData {
  std::vector<std::shared_ptr<CollectionRoomSerializationPlantNodeData>> Nodes;

  FIELDS(CollectionRoomSerializationPlantSkinData, Nodes)
};

struct CollectionRoomSerializationPlantBaseData {
  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  FIELDS(CollectionRoomSerializationPlantBaseData, Appearance, Taste, Quality, Storage, Nutrition)
};

// The trunk's scale came later than the others, and so stands after the qualities.
struct CollectionRoomSerializationPlantData {
  std::string PlantInstanceId;
  int32_t PlantId = 0;
  int32_t StageIndex = 0;
  std::shared_ptr<CollectionRoomSerializationPlantBaseData> BaseData =
      std::make_shared<CollectionRoomSerializationPlantBaseData>();
  std::shared_ptr<CollectionRoomSerializationPlantSkinData> Skin;
  std::string FinalPlantName;
  // Unix seconds.
  int64_t PutInTimestamp = 0;
  float BaseFreshDurationSeconds = 0;
  float MaintenanceAddedSeconds = 0;
  int32_t MaintenanceCount = 0;
  // Unix seconds; 0 for never.
  int64_t LastMaintenanceTimestamp = 0;
  std::shared_ptr<CollectionRoomSerializationOfflineTimeData> ExpirationData;
  float Scale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  int32_t RootQuality = 0;
  int32_t LeafQuality = 0;
  int32_t FlowerFruitQuality = 0;
  float TrunkScale = 1;
  bool IsHybridPlant = false;
  int32_t HybridRootCropId = 0;
  int32_t HybridLeafCropId = 0;
  int32_t HybridFlowerFruitCropId = 0;

  FIELDS(CollectionRoomSerializationPlantData, PlantInstanceId, PlantId, StageIndex, BaseData, Skin, FinalPlantName,
         PutInTimestamp, BaseFreshDurationSeconds, MaintenanceAddedSeconds, MaintenanceCount, LastMaintenanceTimestamp,
         ExpirationData, Scale, LeafScale, FlowerFruitScale, RootQuality, LeafQuality, FlowerFruitQuality, TrunkScale,
         IsHybridPlant, HybridRootCropId, HybridLeafCropId, HybridFlowerFruitCropId)
};

struct CollectionRoomSerializationSlotData {
  int32_t Index = 0;
  int32_t ItemId = 0;
  int32_t Count = 0;
  std::string InstanceData;
  int32_t RarityId = 0;
  std::shared_ptr<CollectionRoomSerializationPlantData> PlantData;

  FIELDS(CollectionRoomSerializationSlotData, Index, ItemId, Count, InstanceData, RarityId, PlantData)
};

struct CollectionRoomSerializationMainData {
  int32_t CabinetCapacity = 1;
  int32_t ExpandCount = 0;
  std::vector<std::shared_ptr<CollectionRoomSerializationSlotData>> PlantSlots;

  FIELDS(CollectionRoomSerializationMainData, CabinetCapacity, ExpandCount, PlantSlots)
};

// From the room in memory to the file's records.
class CollectionRoomSerializationSnapshotBuilder {
 public:
  static CollectionRoomSerializationMainData BuildMainDataSnapshot(const CollectionRoomSaveData* mainData);
  static std::shared_ptr<CollectionRoomSerializationSlotData> BuildSlot(const InventorySlot& slot);
  static std::shared_ptr<CollectionRoomSerializationPlantData> BuildPlant(const PlantInventoryData& plant);
  static std::shared_ptr<CollectionRoomSerializationPlantSkinData> BuildSkin(const PlantSkinData* skin);
  static std::shared_ptr<CollectionRoomSerializationOfflineTimeData> BuildCountdown(const OfflineTimeHandler* handler);
  // Above 0 it stays; otherwise 1.
  static float ResolvePlantScale(float scale) { return scale > 0 ? scale : 1; }
};

// From the file's records back to a room. The room is left as the file has it; the gateway normalises it.
class CollectionRoomSerializationSnapshotRestore {
 public:
  static std::shared_ptr<CollectionRoomSaveData> RestoreMainData(const CollectionRoomSerializationMainData* source);
  static std::shared_ptr<InventorySlot> RestoreSlot(const CollectionRoomSerializationSlotData& source);
  static std::shared_ptr<PlantInventoryData> RestorePlant(const CollectionRoomSerializationPlantData& source);
  static std::shared_ptr<PlantSkinData> RestoreSkin(const CollectionRoomSerializationPlantSkinData* source);
  static std::shared_ptr<OfflineTimeHandler> RestoreCountdown(const CollectionRoomSerializationOfflineTimeData* source);
};

}  // namespace sprout
