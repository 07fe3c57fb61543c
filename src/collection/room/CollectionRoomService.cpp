#include "collection/room/CollectionRoomService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

using RoomPtr = std::shared_ptr<CollectionRoomSaveData>;

bool CollectionPlantRuntimeData::IsExpired() const {
  NotBuilt();
  return false;
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomService::CollectionSaveData() {
  NotBuilt();
  return std::make_shared<CollectionRoomSaveData>();
}

const std::vector<std::shared_ptr<InventorySlot>>& CollectionRoomService::Slots() {
  NotBuilt();
  static const std::vector<std::shared_ptr<InventorySlot>> none;
  return none;
}

int CollectionRoomService::GetCabinetCapacity(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return DefaultCabinetCapacity;
}

int CollectionRoomService::GetOccupiedCount(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return 0;
}

int CollectionRoomService::GetRemainCapacity(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return 0;
}

bool CollectionRoomService::IsCabinetFullBySaveData(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return true;
}

bool CollectionRoomService::IsCabinetAtMaxCapacity(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return false;
}

bool CollectionRoomService::CanAddPlant(std::string& message) {
  NotBuilt();
  message.clear();
  return true;
}

bool CollectionRoomService::IsCollectionLockedByExpoCountdown() {
  NotBuilt();
  return false;
}

bool CollectionRoomService::SaveCurrentCultivatePlantToCollectionRoom() {
  NotBuilt();
  return false;
}

bool CollectionRoomService::CanExpandCabinet(std::string& message, const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  message.clear();
  return false;
}

int CollectionRoomService::GetNextExpandCost(const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return 0;
}

int CollectionRoomService::GetNormalizedExpandCount(const CollectionRoomSaveData& /*saveData*/) {
  NotBuilt();
  return 0;
}

bool CollectionRoomService::TryExpandCabinet(int /*goldCost*/) {
  NotBuilt();
  return false;
}

bool CollectionRoomService::TryMaintainPlant(int /*slotIndex*/, int /*goldCost*/, float /*addedSeconds*/) {
  NotBuilt();
  return false;
}

bool CollectionRoomService::TryRecoverPlant(int /*slotIndex*/) {
  NotBuilt();
  return false;
}

int CollectionRoomService::GetRecoverCost(const PlantInventoryData* /*inventoryData*/) {
  NotBuilt();
  return 0;
}

bool CollectionRoomService::TryRemovePlant(int /*slotIndex*/) {
  NotBuilt();
  return false;
}

std::shared_ptr<CollectionPlantRuntimeData> CollectionRoomService::GetPlant(int /*slotIndex*/,
                                                                            const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return nullptr;
}

std::vector<CollectionRoomFilterOption> CollectionRoomService::GetFilterOptions(CollectionRoomMode /*mode*/,
                                                                                const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return {};
}

std::vector<std::shared_ptr<CollectionPlantRuntimeData>> CollectionRoomService::GetPlantsForSelf(
    int /*cropId*/, const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return {};
}

std::vector<std::shared_ptr<CollectionPlantRuntimeData>> CollectionRoomService::GetPlantsForVisitor(
    int /*cropId*/, const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return {};
}

std::vector<std::shared_ptr<CollectionRoomCellData>> CollectionRoomService::GetCellDataForSelf(
    int /*cropId*/, bool /*includeExpandCell*/) {
  NotBuilt();
  return {};
}

std::vector<std::shared_ptr<CollectionRoomCellData>> CollectionRoomService::GetCellDataForVisitor(
    int /*cropId*/, const RoomPtr& /*targetSaveData*/) {
  NotBuilt();
  return {};
}

std::string CollectionRoomService::GetCropDisplayName(int /*cropId*/) {
  NotBuilt();
  return {};
}

int CollectionRoomService::ResolvePlantIconCropId(const PlantInventoryData* /*plantData*/) {
  NotBuilt();
  return 0;
}

int CollectionRoomService::CountValidPlantSlots(const std::vector<std::shared_ptr<InventorySlot>>& /*slots*/) {
  NotBuilt();
  return 0;
}

bool CollectionRoomService::IsValidSlot(const InventorySlot* /*slot*/) {
  NotBuilt();
  return false;
}

float CollectionRoomService::ResolveBaseFreshDuration(float /*storage*/, int /*expirationDays*/) {
  NotBuilt();
  return 0;
}

bool CollectionRoomService::SaveCollectionRoomAndGameData() {
  NotBuilt();
  return false;
}

bool CollectionRoomService::SaveCollectionRoomOnly() {
  NotBuilt();
  return false;
}

}  // namespace sprout
