#pragma once

#include <memory>
#include <vector>

#include "collection/inventory/InventorySlot.h"
#include "collection/inventory/PropData.h"
#include "engine/core/Callback.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

struct RofPropsRow;

// The player's inventory, whose slots are in the game document. It keeps nothing of its own: every call reads the
// document's list and the props table afresh. A position is a place in the list; a slot's Index is its own number.
class BagManager : public MgrBase<BagManager> {
 public:
  // Stacks onto slots of the same plain prop and rarity, then fills empty slots. A rarity below 0 takes the row's.
  bool AddItem(int itemId, int count, const std::string& extraData, int customRarityId,
               std::shared_ptr<PlantInventoryData> plantData);
  bool AddHarvestedPlant(int cropId, const PlantBaseData& stats, int qualityLevel);
  bool AddTaskRewardProp(int propId, int count);
  // From the slot whose Index is `slotIndex`; nothing unless it holds that many.
  bool RemoveItem(int slotIndex, int count);
  // The lowest rarities go first; nothing unless enough pass the filter.
  bool RemoveItemByQuality(int itemId, int countToRemove, EItemQuality filter);

  // Over all slots.
  int GetItemCount(int itemId) const;
  // Over the slots whose rarity passes the filter, a mask with bit r - 1 standing for rarity r.
  int GetItemCount(int itemId, EItemQuality filter) const;
  // The first plant row of that crop, in table order.
  const RofPropsRow* FindPropByCropId(int cropId) const;
  std::shared_ptr<PropBaseData> GetPropDataBySlot(int position) const;

  bool ClearExpiredItem(int position);
  // How many were cleared.
  int ClearAllExpiredItems();

  // The document's own list.
  std::vector<std::shared_ptr<InventorySlot>>* GetSlots() const;
  // By Index.
  std::vector<BagCellData> GetAllSlotsForUI() const;
  // Below 1, all.
  std::vector<BagCellData> GetFilteredSlotsForUI(int filterItemId) const;
  // Below 0, all.
  std::vector<BagCellData> GetSlotsByTypeForUI(int propType) const;
  // Null for a position outside the list.
  std::shared_ptr<BagCellData> GetSlotDataForUI(int position) const;
  // What is there: fresh before expired, then rarer first, then by Index.
  std::vector<BagCellData> GetExistingItemsForUI() const;

  // Moves the finished plant of the current cultivation into the collection room.
  bool SavePlantToInventory();

  // A slot changed; its Index.
  Signal<int> OnSlotUpdated;
  // The list as a whole changed.
  Signal<> OnInventoryRefreshed;
  // An item's total: its id and the new count.
  Signal<int, int> OnItemCountChanged;

 protected:
  void OnCreateMge() override {}

 private:
  BagCellData MakeCell(const std::shared_ptr<InventorySlot>& slot) const;
  void MarkDirty() const;
};

// The shorter forms.
namespace BagManagerExtensions {

bool AddItem(BagManager& manager, PropItemID itemId, int count);
bool AddSeed(BagManager& manager, PropItemID seedId, int count, int rarityId);
int GetItemCount(const BagManager& manager, PropItemID itemId);

}  // namespace BagManagerExtensions

}  // namespace sprout
