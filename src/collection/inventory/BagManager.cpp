/*
 * Keeps the player's inventory: adds, removes, counts and expires items, and prepares cells for
 * the bag's screens. The slots live in the account's game document and are edited in place, so
 * each successful change ends with signals and a save. A slot that runs out is cleared but stays
 * in the list, to be filled again later. Two numbers identify a slot and must not be mixed: its
 * stored Index, and its position in the list. Item properties come from the props table, looked up
 * by item id.
 */
#include "collection/inventory/BagManager.h"

#include <algorithm>
#include <exception>

#include "collection/room/CollectionRoomService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/json/QJsonUtility.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"

namespace sprout {
namespace {

// Used for a prop whose table row gives no positive limit.
constexpr int DefaultStackLimit = 99;
constexpr int HarvestedStageIndex = 3;

// Gives null when the tables are not there or have no such id, so callers need only one check.
const RofPropsRow* FindRow(int itemId) {
  const Ref<RofManagerConfig> tables = RofManagerConfig::Instance();
  const RofTable<RofPropsRow>* props = tables ? tables->PropsTable() : nullptr;
  return props ? props->GetDataByID(itemId) : nullptr;
}

// The id must be positive: a new slot starts with ItemId -1, which would otherwise match a search
// for -1.
bool HoldsItem(const InventorySlot* slot, int itemId) {
  return slot && slot->ItemId > 0 && slot->ItemId == itemId && slot->Count > 0;
}

// The filter has one bit for each rarity, with rarity 1 in the lowest. Rarity 3 looks at bit 2, so
// a filter of 4 accepts it and a filter of 3 does not. The range check keeps the shift valid:
// rarity 0 would shift by -1.
bool PassesQuality(const InventorySlot& slot, EItemQuality filter) {
  const int rarity = slot.RarityId;
  return rarity >= 1 && rarity <= 31 && (unsigned(filter) >> unsigned(rarity - 1) & 1U) != 0;
}

}  // namespace

// Points at the live list in the save document, or is null when there is no account or game data.
// Callers change the slots through it directly.
std::vector<std::shared_ptr<InventorySlot>>* BagManager::GetSlots() const {
  const Ref<Account> account = Account::Instance();
  return account && account->AccountGameData ? &account->AccountGameData->InventorySlots : nullptr;
}

void BagManager::MarkDirty() const {
  Account::Instance()->Save(SaveData::Game);
}

// Fills in two passes: first it tops up matching stacks, then it puts what is left into empty
// slots. Without a table row for the item nothing is changed, since the limit and the usual rarity
// come from there.
bool BagManager::AddItem(int itemId, int count, const std::string& extraData, int customRarityId,
                         std::shared_ptr<PlantInventoryData> plantData) {
  if (itemId < 1 || count < 1) return false;
  std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  const RofPropsRow* row = FindRow(itemId);
  if (!slots || !row) return false;

  const int limit = row->MaxStackCount > 0 ? row->MaxStackCount : DefaultStackLimit;
  // A negative value asks for the rarity of the table row; 0 counts as a rarity of its own.
  const int rarity = customRarityId >= 0 ? customRarityId : row->RarityId;
  int remaining = count;

  // Only plain props stack: a plant, or a prop with data of its own, always takes a slot to itself.
  if (!plantData && extraData.empty()) {
    for (const std::shared_ptr<InventorySlot>& slot : *slots) {
      if (remaining == 0) break;
      // Rarity must match as well, so one item held in two rarities keeps separate stacks.
      if (!slot || slot->IsEmpty() || slot->ItemId != itemId || !slot->InstanceData.empty() || slot->PlantData ||
          slot->RarityId != rarity || slot->Count >= limit) {
        continue;
      }
      // With a limit of 99 and stacks of 95 and 60, adding 10 puts 4 in the first and 6 in the
      // second.
      const int moved = std::min(remaining, limit - slot->Count);
      slot->Count += moved;
      remaining -= moved;
      // Listeners run in the middle of the loop over the live list, so they must not add or remove
      // slots, which would invalidate the iteration.
      OnSlotUpdated.Emit(slot->Index);
    }
  }

  if (remaining >= 1) {
    // One above the highest Index in use, not the size of the list, so a gap cannot lead to a
    // duplicate: 0 and 4 give 5. An empty bag starts at 0.
    int nextIndex = 0;
    for (const std::shared_ptr<InventorySlot>& slot : *slots) {
      if (slot) nextIndex = std::max(nextIndex, slot->Index + 1);
    }
    auto added = std::make_shared<InventorySlot>();
    added->Index = nextIndex;
    added->ItemId = -1;
    slots->push_back(std::move(added));
    // Places that were emptied earlier come first, the new one last.
    for (const std::shared_ptr<InventorySlot>& slot : *slots) {
      if (remaining == 0) break;
      if (!slot || !slot->IsEmpty()) continue;
      const int placed = std::min(remaining, limit);
      if (plantData) {
        // A plant carries its data in PlantData, so the text is left empty here.
        slot->Set(itemId, placed, std::string(), rarity, plantData);
      } else {
        slot->Set(itemId, placed, extraData, rarity);
      }
      remaining -= placed;
      OnSlotUpdated.Emit(slot->Index);
    }
  }

  if (remaining >= 1) {
    Log::Warning("[BagManager] 背包已满，无法添加物品 ID: {0}", itemId);
    return false;
  }
  // Sent once, after the slots are settled, so that listeners get the final total rather than one
  // for each slot.
  OnItemCountChanged.Emit(itemId, GetItemCount(itemId));
  MarkDirty();
  return true;
}

// Finds the prop that stands for the crop and stores one of it with the plant's stats. The quality
// level is passed on as the slot's rarity, so a negative one falls back to the rarity of the table
// row.
bool BagManager::AddHarvestedPlant(int cropId, const PlantBaseData& stats, int qualityLevel) {
  const RofPropsRow* row = FindPropByCropId(cropId);
  if (!row) {
    Log::Error("[BagManager] 作物ID {0} 没有对应的道具配置，无法收获", cropId);
    return false;
  }
  auto plant = std::make_shared<PlantInventoryData>();
  plant->PlantId = cropId;
  plant->StageIndex = HarvestedStageIndex;
  plant->BaseData = stats;
  Log::Info("[BagManager] 收获成功: 作物ID={0}, 道具ID={1}, 质量等级={2}", cropId, row->ID, qualityLevel);
  if (!AddItem(row->ID, 1, std::string(), qualityLevel, std::move(plant))) return false;
  // AddItem has already sent its own signals and saved; this one tells listeners that the
  // inventory as a whole should be read again.
  OnInventoryRefreshed.Emit();
  return true;
}

bool BagManager::AddTaskRewardProp(int propId, int count) {
  if (!FindRow(propId)) return false;
  return AddItem(propId, count, std::string(), -1, nullptr);
}

// `slotIndex` is the stored Index, so the slot is searched for and not taken by position. It
// removes the full count or nothing: asking for more than the slot holds is refused.
bool BagManager::RemoveItem(int slotIndex, int count) {
  std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (count < 1 || !slots) return false;
  const auto found = std::ranges::find_if(*slots, [&](const auto& slot) { return slot && slot->Index == slotIndex; });
  if (found == slots->end()) return false;
  InventorySlot& slot = **found;
  if (slot.ItemId < 1 || slot.Count < 1 || slot.Count < count) return false;
  // Kept before the slot can be cleared, because the signal below still needs the id.
  const int itemId = slot.ItemId;
  slot.Count -= count;
  if (slot.Count == 0) slot.Clear();
  OnSlotUpdated.Emit(slot.Index);
  OnItemCountChanged.Emit(itemId, GetItemCount(itemId));
  MarkDirty();
  return true;
}

// Removes across several slots, lowest rarity first. With 3 of rarity 1 and 5 of rarity 2,
// removing 4 takes all 3 of the first and 1 of the second. The total is checked beforehand, so too
// small a stock leaves every slot as it was.
bool BagManager::RemoveItemByQuality(int itemId, int countToRemove, EItemQuality filter) {
  if (GetItemCount(itemId, filter) < countToRemove) return false;
  std::vector<InventorySlot*> matching;
  if (std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots()) {
    for (const std::shared_ptr<InventorySlot>& slot : *slots) {
      if (HoldsItem(slot.get(), itemId) && PassesQuality(*slot, filter)) matching.push_back(slot.get());
    }
  }
  // Being stable, the sort keeps slots of equal rarity in their list order.
  std::ranges::stable_sort(matching, {}, &InventorySlot::RarityId);
  int remaining = countToRemove;
  for (InventorySlot* slot : matching) {
    if (remaining <= 0) break;
    const int taken = std::min(slot->Count, remaining);
    slot->Count -= taken;
    remaining -= taken;
    if (slot->Count < 1) slot->Clear();
    OnSlotUpdated.Emit(slot->Index);
  }
  OnItemCountChanged.Emit(itemId, GetItemCount(itemId));
  MarkDirty();
  return true;
}

int BagManager::GetItemCount(int itemId) const {
  const std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots) return 0;
  int total = 0;
  for (const std::shared_ptr<InventorySlot>& slot : *slots) {
    // The sum stops at the largest int instead of overflowing.
    if (HoldsItem(slot.get(), itemId)) total = SaturatingAdd(total, slot->Count);
  }
  return total;
}

int BagManager::GetItemCount(int itemId, EItemQuality filter) const {
  const std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots) return 0;
  int total = 0;
  for (const std::shared_ptr<InventorySlot>& slot : *slots) {
    if (HoldsItem(slot.get(), itemId) && PassesQuality(*slot, filter)) total = SaturatingAdd(total, slot->Count);
  }
  return total;
}

// Searches all rows, since the table is keyed by prop id and not by crop. The type must match too,
// so that another kind of prop with the same PlantType is not taken for the plant. The first match
// wins.
const RofPropsRow* BagManager::FindPropByCropId(int cropId) const {
  const Ref<RofManagerConfig> tables = RofManagerConfig::Instance();
  const RofTable<RofPropsRow>* props = tables ? tables->PropsTable() : nullptr;
  if (!props) return nullptr;
  for (const RofPropsRow& row : props->Rows()) {
    if (row.PlantType == cropId && row.PropType == int(E_ProType::Plant)) return &row;
  }
  return nullptr;
}

// Takes a position in the list, not the stored Index. Gives null for a position out of range, an
// empty slot or an item without a table row.
std::shared_ptr<PropBaseData> BagManager::GetPropDataBySlot(int position) const {
  const std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots || position < 0 || size_t(position) >= slots->size()) return nullptr;
  const InventorySlot* slot = (*slots)[size_t(position)].get();
  if (!slot || slot->IsEmpty()) return nullptr;
  const RofPropsRow* row = FindRow(slot->ItemId);
  if (!row) return nullptr;
  PlantBaseData stats;
  if (!slot->InstanceData.empty()) {
    try {
      QJsonUtility::FromJson(slot->InstanceData, stats);
    } catch (const std::exception& error) {
      Log::Warning("[BagManager] 格子 {0} 的 InstanceData 解析失败: {1}", position, error.what());
      // A failed parse may have filled some fields already, so the stats start afresh.
      stats = PlantBaseData();
    }
  }
  if (row->PropType == int(E_ProType::Plant)) return std::make_shared<PlantPropData>(*row, stats, 0.0f, slot->RarityId);
  return std::make_shared<ToolPropData>(*row, slot->RarityId);
}

// Clears one slot, by its position, and only if its prop has expired. Each refusal is logged with
// its reason and changes nothing.
bool BagManager::ClearExpiredItem(int position) {
  std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots || position < 0 || size_t(position) >= slots->size()) {
    Log::Warning("[BagManager] 无效的格子索引: {0}", position);
    return false;
  }
  InventorySlot* slot = (*slots)[size_t(position)].get();
  if (!slot || slot->IsEmpty()) {
    Log::Warning("[BagManager] 格子 {0} 为空，无需清理", position);
    return false;
  }
  const RofPropsRow* row = FindRow(slot->ItemId);
  if (!row) {
    Log::Warning("[BagManager] 找不到物品配置 ID: {0}", slot->ItemId);
    return false;
  }
  const std::shared_ptr<PropBaseData> prop = PropDataFactory::Create(row, slot);
  if (!prop || !prop->IsExpired()) {
    Log::Warning("[BagManager] 格子 {0} 的道具未过期，无法清理", position);
    return false;
  }
  Log::Info("[BagManager] 清除过期道具: {0} (格子索引: {1})", row->Name, position);
  slot->Clear();
  // Its position, as it was asked for.
  OnSlotUpdated.Emit(position);
  OnInventoryRefreshed.Emit();
  MarkDirty();
  return true;
}

// Signals each cleared slot as it goes, but refreshes and saves once at the end. Items without a
// table row are left alone, as their expiry cannot be told.
int BagManager::ClearAllExpiredItems() {
  std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots) return 0;
  int cleared = 0;
  for (const std::shared_ptr<InventorySlot>& slot : *slots) {
    if (!slot || slot->IsEmpty()) continue;
    const RofPropsRow* row = FindRow(slot->ItemId);
    if (!row) continue;
    const std::shared_ptr<PropBaseData> prop = PropDataFactory::Create(row, slot.get());
    if (!prop || !prop->IsExpired()) continue;
    // Logged before Clear, while the slot still has its count.
    Log::Info("[BagManager] 清除过期道具: {0} x{1} (格子索引: {2})", row->Name, slot->Count, slot->Index);
    slot->Clear();
    // Counts slots, not items: an expired stack of 5 adds 1.
    ++cleared;
    OnSlotUpdated.Emit(slot->Index);
  }
  // Nothing changed, so there is no refresh signal and no save.
  if (cleared == 0) {
    Log::Info("[BagManager] 背包中没有过期道具");
    return 0;
  }
  Log::Info("[BagManager] 一键清除完成，共清除 {0} 个过期道具", cleared);
  OnInventoryRefreshed.Emit();
  MarkDirty();
  return cleared;
}

// An empty or null slot gives a cell without Config, which the filters below take as the sign of
// an empty place.
BagCellData BagManager::MakeCell(const std::shared_ptr<InventorySlot>& slot) const {
  BagCellData cell;
  cell.SlotData = slot;
  if (slot && !slot->IsEmpty()) cell.Config = PropDataFactory::Create(FindRow(slot->ItemId), slot.get());
  return cell;
}

// Ordered by stored Index, so a cell's place here may differ from its slot's position in the list.
// Empty slots are kept; null entries are dropped.
std::vector<BagCellData> BagManager::GetAllSlotsForUI() const {
  const std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots) return {};
  std::vector<std::shared_ptr<InventorySlot>> ordered;
  for (const std::shared_ptr<InventorySlot>& slot : *slots) {
    if (slot) ordered.push_back(slot);
  }
  std::ranges::stable_sort(ordered, {}, &InventorySlot::Index);
  std::vector<BagCellData> cells;
  cells.reserve(ordered.size());
  for (const std::shared_ptr<InventorySlot>& slot : ordered)
    cells.push_back(MakeCell(slot));
  return cells;
}

std::vector<BagCellData> BagManager::GetFilteredSlotsForUI(int filterItemId) const {
  std::vector<BagCellData> cells = GetAllSlotsForUI();
  // An id below 1 means no filter, and empty places stay in; with a real id they are left out.
  if (filterItemId < 1) return cells;
  std::erase_if(cells, [&](const BagCellData& cell) { return !cell.Config || cell.Config->Id != filterItemId; });
  return cells;
}

std::vector<BagCellData> BagManager::GetSlotsByTypeForUI(int propType) const {
  std::vector<BagCellData> cells = GetAllSlotsForUI();
  // Only a negative type means no filter: 0 is compared like any other type, unlike in the item
  // filter above.
  if (propType < 0) return cells;
  std::erase_if(cells, [&](const BagCellData& cell) { return !cell.Config || int(cell.Config->ProType) != propType; });
  return cells;
}

// Null means that the position is out of range or there is no inventory; an empty slot still gives
// a cell, without Config. The position is that of the stored list, not of the ordered one from
// GetAllSlotsForUI.
std::shared_ptr<BagCellData> BagManager::GetSlotDataForUI(int position) const {
  const std::vector<std::shared_ptr<InventorySlot>>* slots = GetSlots();
  if (!slots || position < 0 || size_t(position) >= slots->size()) return nullptr;
  return std::make_shared<BagCellData>(MakeCell((*slots)[size_t(position)]));
}

std::vector<BagCellData> BagManager::GetExistingItemsForUI() const {
  std::vector<BagCellData> cells = GetAllSlotsForUI();
  // Has to come before the sort, whose comparison reads Config without a check.
  std::erase_if(cells, [](const BagCellData& cell) { return !cell.Config; });
  // Usable items come before expired ones, then higher rarity first, then lower Index. A usable
  // item of rarity 1 thus stands ahead of an expired one of rarity 5.
  std::ranges::stable_sort(cells, [](const BagCellData& left, const BagCellData& right) {
    const bool leftExpired = left.Config->IsExpired();
    const bool rightExpired = right.Config->IsExpired();
    if (leftExpired != rightExpired) return !leftExpired;
    if (left.SlotData->RarityId != right.SlotData->RarityId) return left.SlotData->RarityId > right.SlotData->RarityId;
    return left.SlotData->Index < right.SlotData->Index;
  });
  return cells;
}

bool BagManager::SavePlantToInventory() {
  // Passes the request to the collection room; no slot of the bag is touched here.
  return CollectionRoomService::Instance()->SaveCurrentCultivatePlantToCollectionRoom();
}

namespace BagManagerExtensions {

bool AddItem(BagManager& manager, PropItemID itemId, int count) {
  // The -1 leaves the rarity to the item's table row.
  return manager.AddItem(int(itemId), count, std::string(), -1, nullptr);
}

bool AddSeed(BagManager& manager, PropItemID seedId, int count, int rarityId) {
  return manager.AddItem(int(seedId), count, std::string(), rarityId, nullptr);
}

int GetItemCount(const BagManager& manager, PropItemID itemId) {
  return manager.GetItemCount(int(itemId));
}

}  // namespace BagManagerExtensions

}  // namespace sprout
