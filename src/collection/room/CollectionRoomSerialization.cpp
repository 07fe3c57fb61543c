/*
 * Converts a collection room between its objects in memory and the plain records of the room file.
 * Both directions walk the same tree, from the room to its slots, each slot's plant, and the
 * plant's skin and freshness countdown, and copy values into new objects, so the two sides share
 * nothing. A field has to be copied in both directions to survive a save and a load. Ranges of the
 * room itself pass through unchanged, while plant scales and qualities are repaired here.
 */
#include "collection/inventory/InventorySlot.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSerializationData.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "plants/model/PlantInventoryData.h"
#include "plants/model/PlantNodeRecord.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// ---- From memory to the file

CollectionRoomSerializationMainData CollectionRoomSerializationSnapshotBuilder::BuildMainDataSnapshot(
    const CollectionRoomSaveData* mainData) {
  CollectionRoomSerializationMainData file;
  // Without a room the record keeps its defaults: capacity 1, no expansions and no plants.
  if (!mainData) return file;
  file.CabinetCapacity = mainData->CabinetCapacity;
  file.ExpandCount = mainData->ExpandCount;
  for (const std::shared_ptr<InventorySlot>& slot : mainData->PlantSlots) {
    // A null slot is left out. The others keep their place numbers, since Index is a stored field
    // and not the position in the list.
    if (slot) file.PlantSlots.push_back(BuildSlot(*slot));
  }
  return file;
}

std::shared_ptr<CollectionRoomSerializationSlotData> CollectionRoomSerializationSnapshotBuilder::BuildSlot(
    const InventorySlot& slot) {
  auto file = std::make_shared<CollectionRoomSerializationSlotData>();
  file->Index = slot.Index;
  file->ItemId = slot.ItemId;
  file->Count = slot.Count;
  file->InstanceData = slot.InstanceData;
  file->RarityId = slot.RarityId;
  // A slot without a plant leaves the record's PlantData null, and RestoreSlot brings it back
  // without one.
  if (slot.PlantData) file->PlantData = BuildPlant(*slot.PlantData);
  return file;
}

std::shared_ptr<CollectionRoomSerializationPlantData> CollectionRoomSerializationSnapshotBuilder::BuildPlant(
    const PlantInventoryData& plant) {
  auto file = std::make_shared<CollectionRoomSerializationPlantData>();
  file->PlantInstanceId = plant.PlantInstanceId;
  file->PlantId = plant.PlantId;
  file->StageIndex = plant.StageIndex;
  // BaseData can be dereferenced unchecked here, because a new record makes its own. A record read
  // from a file gives no such promise, so RestorePlant checks it.
  file->BaseData->Appearance = plant.BaseData.Appearance;
  file->BaseData->Taste = plant.BaseData.Taste;
  file->BaseData->Quality = plant.BaseData.Quality;
  file->BaseData->Storage = plant.BaseData.Storage;
  file->BaseData->Nutrition = plant.BaseData.Nutrition;
  file->Skin = BuildSkin(plant.Skin.get());
  file->FinalPlantName = plant.FinalPlantName;
  file->PutInTimestamp = plant.PutInTimestamp;
  file->BaseFreshDurationSeconds = plant.BaseFreshDurationSeconds;
  file->MaintenanceAddedSeconds = plant.MaintenanceAddedSeconds;
  file->MaintenanceCount = plant.MaintenanceCount;
  file->LastMaintenanceTimestamp = plant.LastMaintenanceTimestamp;
  file->ExpirationData = BuildCountdown(plant.ExpirationHandler.get());
  // A scale of 0 or below, or one that is not a number, is written as 1, and 0.8 stays 0.8. The
  // live plant keeps its own value.
  file->Scale = ResolvePlantScale(plant.Scale);
  file->LeafScale = ResolvePlantScale(plant.LeafScale);
  file->FlowerFruitScale = ResolvePlantScale(plant.FlowerFruitScale);
  // The qualities are stored as the numbers of their enumerators, so renumbering E_PlantQuality
  // would change the meaning of saved plants.
  file->RootQuality = int32_t(plant.RootQuality);
  file->LeafQuality = int32_t(plant.LeafQuality);
  file->FlowerFruitQuality = int32_t(plant.FlowerFruitQuality);
  file->TrunkScale = ResolvePlantScale(plant.TrunkScale);
  file->IsHybridPlant = plant.IsHybridPlant;
  file->HybridRootCropId = plant.HybridRootCropId;
  file->HybridLeafCropId = plant.HybridLeafCropId;
  file->HybridFlowerFruitCropId = plant.HybridFlowerFruitCropId;
  return file;
}

std::shared_ptr<CollectionRoomSerializationPlantSkinData> CollectionRoomSerializationSnapshotBuilder::BuildSkin(
    const PlantSkinData* skin) {
  // Null stays null and does not become an empty list, so a plant without a skin is still told
  // from one whose skin has no nodes.
  if (!skin) return nullptr;
  auto file = std::make_shared<CollectionRoomSerializationPlantSkinData>();
  for (const PlantNodeData& node : skin->Nodes()) {
    auto record = std::make_shared<CollectionRoomSerializationPlantNodeData>();
    record->Key = node.Key;
    record->ParentKey = node.ParentKey;
    record->NodeType = int32_t(node.NodeType);
    record->VariantIndex = node.VariantIndex;
    record->GrowthPointIndex = node.GrowthPointIndex;
    record->SpriteIndex = node.SpriteIndex;
    record->Weight = node.Weight;
    record->HasSourceCropId = node.HasSourceCropId;
    record->SourceCropId = node.SourceCropId;
    file->Nodes.push_back(std::move(record));
  }
  return file;
}

// Takes a const handler, yet the call below can change its stored start and extra time, so taking
// a snapshot may alter the live plant's countdown. A plant without a countdown gets a null record.
std::shared_ptr<CollectionRoomSerializationOfflineTimeData> CollectionRoomSerializationSnapshotBuilder::BuildCountdown(
    const OfflineTimeHandler* handler) {
  if (!handler) return nullptr;
  // The stored fields, which run on while the game is closed: reading the countdown first moves a start ahead of the
  // game's own time to now, and writes one that has ended as ended for good.
  handler->RemainingTime();
  auto file = std::make_shared<CollectionRoomSerializationOfflineTimeData>();
  file->StartTimestamp13 = handler->TimeStamp();
  file->Duration = handler->Duration();
  file->ExtraTime = handler->ExtraTime();
  return file;
}

// ---- From the file to memory

std::shared_ptr<CollectionRoomSaveData> CollectionRoomSerializationSnapshotRestore::RestoreMainData(
    const CollectionRoomSerializationMainData* source) {
  auto room = std::make_shared<CollectionRoomSaveData>();
  // The result is never null: without a source it is a new room with capacity 1 and no plants.
  if (!source) return room;
  // Copied as found. A capacity of 9 comes back as 9, and becomes 4 only in the gateway's
  // EnsureMainDataValid.
  room->CabinetCapacity = source->CabinetCapacity;
  room->ExpandCount = source->ExpandCount;
  for (const auto& slot : source->PlantSlots) {
    if (slot) room->PlantSlots.push_back(RestoreSlot(*slot));
  }
  return room;
}

std::shared_ptr<InventorySlot> CollectionRoomSerializationSnapshotRestore::RestoreSlot(
    const CollectionRoomSerializationSlotData& source) {
  auto slot = std::make_shared<InventorySlot>();
  slot->Index = source.Index;
  slot->ItemId = source.ItemId;
  slot->Count = source.Count;
  slot->InstanceData = source.InstanceData;
  slot->RarityId = source.RarityId;
  if (source.PlantData) slot->PlantData = RestorePlant(*source.PlantData);
  return slot;
}

namespace {

// Bounds the lower end only: -1 becomes 0, and numbers from 0 up are cast as they are.
E_PlantQuality RestoreQuality(int32_t quality) {
  return E_PlantQuality(quality < 0 ? 0 : quality);
}

}  // namespace

std::shared_ptr<PlantInventoryData> CollectionRoomSerializationSnapshotRestore::RestorePlant(
    const CollectionRoomSerializationPlantData& source) {
  auto plant = std::make_shared<PlantInventoryData>();
  plant->PlantInstanceId = source.PlantInstanceId;
  plant->PlantId = source.PlantId;
  plant->StageIndex = source.StageIndex;
  // The rule used when writing is applied again on reading, so a 0 in the file still gives a plant
  // of scale 1.
  plant->Scale = CollectionRoomSerializationSnapshotBuilder::ResolvePlantScale(source.Scale);
  plant->TrunkScale = CollectionRoomSerializationSnapshotBuilder::ResolvePlantScale(source.TrunkScale);
  plant->LeafScale = CollectionRoomSerializationSnapshotBuilder::ResolvePlantScale(source.LeafScale);
  plant->FlowerFruitScale = CollectionRoomSerializationSnapshotBuilder::ResolvePlantScale(source.FlowerFruitScale);
  plant->RootQuality = RestoreQuality(source.RootQuality);
  plant->LeafQuality = RestoreQuality(source.LeafQuality);
  plant->FlowerFruitQuality = RestoreQuality(source.FlowerFruitQuality);
  // When the record has no base data, the new plant keeps the values it was constructed with.
  if (source.BaseData) {
    plant->BaseData.Appearance = source.BaseData->Appearance;
    plant->BaseData.Taste = source.BaseData->Taste;
    plant->BaseData.Quality = source.BaseData->Quality;
    plant->BaseData.Storage = source.BaseData->Storage;
    plant->BaseData.Nutrition = source.BaseData->Nutrition;
  }
  plant->Skin = RestoreSkin(source.Skin.get());
  plant->FinalPlantName = source.FinalPlantName;
  plant->IsHybridPlant = source.IsHybridPlant;
  plant->HybridRootCropId = source.HybridRootCropId;
  plant->HybridLeafCropId = source.HybridLeafCropId;
  plant->HybridFlowerFruitCropId = source.HybridFlowerFruitCropId;
  plant->PutInTimestamp = source.PutInTimestamp;
  // These durations are carried along as plain values. The countdown is not worked out from them
  // but restored from its own record below, so a change to one does not reach the other.
  plant->BaseFreshDurationSeconds = source.BaseFreshDurationSeconds;
  plant->MaintenanceAddedSeconds = source.MaintenanceAddedSeconds;
  plant->MaintenanceCount = source.MaintenanceCount;
  plant->LastMaintenanceTimestamp = source.LastMaintenanceTimestamp;
  // Null when the file has no countdown; SettleFreshness passes over such a plant.
  plant->ExpirationHandler = RestoreCountdown(source.ExpirationData.get());
  return plant;
}

std::shared_ptr<PlantSkinData> CollectionRoomSerializationSnapshotRestore::RestoreSkin(
    const CollectionRoomSerializationPlantSkinData* source) {
  if (!source) return nullptr;
  auto skin = std::make_shared<PlantSkinData>();
  for (const auto& record : source->Nodes) {
    // A null entry is passed over, and the rest of the skin is still restored.
    if (!record) continue;
    // A later node of the same key replaces the earlier.
    skin->Upsert(PlantNodeFromRecord(*record));
  }
  return skin;
}

std::shared_ptr<OfflineTimeHandler> CollectionRoomSerializationSnapshotRestore::RestoreCountdown(
    const CollectionRoomSerializationOfflineTimeData* source) {
  if (!source) return nullptr;
  // The start is handed on as stored and not set to now, so the time the game was closed counts
  // against the plant's freshness.
  return std::make_shared<OfflineTimeHandler>(source->StartTimestamp13, source->Duration, source->ExtraTime);
}

}  // namespace sprout
