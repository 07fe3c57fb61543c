#include "collection/inventory/BagManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool BagManager::AddItem(int, int, const std::string&, int, std::shared_ptr<PlantInventoryData>) {
  NotBuilt();
  return false;
}
bool BagManager::AddHarvestedPlant(int, const PlantBaseData&, int) {
  NotBuilt();
  return false;
}
bool BagManager::AddTaskRewardProp(int, int) {
  NotBuilt();
  return false;
}
bool BagManager::RemoveItem(int, int) {
  NotBuilt();
  return false;
}
bool BagManager::RemoveItemByQuality(int, int, EItemQuality) {
  NotBuilt();
  return false;
}
int BagManager::GetItemCount(int) const {
  NotBuilt();
  return 0;
}
int BagManager::GetItemCount(int, EItemQuality) const {
  NotBuilt();
  return 0;
}
const RofPropsRow* BagManager::FindPropByCropId(int) const {
  NotBuilt();
  return nullptr;
}
std::shared_ptr<PropBaseData> BagManager::GetPropDataBySlot(int) const {
  NotBuilt();
  return nullptr;
}
bool BagManager::ClearExpiredItem(int) {
  NotBuilt();
  return false;
}
int BagManager::ClearAllExpiredItems() {
  NotBuilt();
  return 0;
}
std::vector<std::shared_ptr<InventorySlot>>* BagManager::GetSlots() const {
  NotBuilt();
  return nullptr;
}
std::vector<BagCellData> BagManager::GetAllSlotsForUI() const {
  NotBuilt();
  return {};
}
std::vector<BagCellData> BagManager::GetFilteredSlotsForUI(int) const {
  NotBuilt();
  return {};
}
std::vector<BagCellData> BagManager::GetSlotsByTypeForUI(int) const {
  NotBuilt();
  return {};
}
std::shared_ptr<BagCellData> BagManager::GetSlotDataForUI(int) const {
  NotBuilt();
  return nullptr;
}
std::vector<BagCellData> BagManager::GetExistingItemsForUI() const {
  NotBuilt();
  return {};
}
bool BagManager::SavePlantToInventory() {
  NotBuilt();
  return false;
}
BagCellData BagManager::MakeCell(const std::shared_ptr<InventorySlot>&) const {
  NotBuilt();
  return {};
}
void BagManager::MarkDirty() const {
  NotBuilt();
}

namespace BagManagerExtensions {

bool AddItem(BagManager&, PropItemID, int) {
  NotBuilt();
  return false;
}
bool AddSeed(BagManager&, PropItemID, int, int) {
  NotBuilt();
  return false;
}
int GetItemCount(const BagManager&, PropItemID) {
  NotBuilt();
  return 0;
}

}  // namespace BagManagerExtensions

}  // namespace sprout
