/*
 * Keeps the player's grown plants in a cabinet of one to four places, charges gold to enlarge it
 * or to prolong and restore freshness, and builds the lists that a room screen draws. Reads pass
 * through EnsureSaveData or ResolveReadSaveData, which normalise the room first, and
 * BuildPlantList turns its slots into sorted runtime data. Paid changes keep one order: check the
 * gold, change memory, write the room file, take the gold, write the game document, emit the
 * signals. Both write steps take an undo callback that must put back whatever was changed up to
 * that point. Removing a plant touches no gold, so it stops after the room file.
 */
#include "collection/room/CollectionRoomService.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include <fmt/format.h>

#include "collection/inventory/PropData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "engine/core/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountRecords.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

namespace {

using RoomPtr = std::shared_ptr<CollectionRoomSaveData>;

constexpr int PlantPropType = 3;
// Three days, used when the prop row gives no positive number of days.
constexpr float DefaultFreshSeconds = 259200;
constexpr float SecondsPerStoragePoint = 3600;
constexpr float SecondsPerDay = 86400;

int64_t GetNowUnixSeconds() {
  return Clock::UtcNow().UnixSeconds();
}

// 32 lower-case hex digits.
std::string NewPlantInstanceId() {
  std::string id = Random::Guid();
  std::erase(id, '-');
  // The cast to uint8_t keeps the argument within the range std::tolower is defined for, since a
  // plain char may be negative.
  std::ranges::transform(id, id.begin(), [](char c) { return char(std::tolower(uint8_t(c))); });
  return id;
}

const RofCropsRow* FindCropRow(int cropId) {
  return RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
}

// The counters of the game document that a keep adds to, as they stood before it, so that a keep whose write failed
// counts nothing. The toasts of what the keep completes wait until its write has answered.
class CountsBeforeKeep {
 public:
  // Copies the counters by value, so later additions do not reach the copies. Whether toasts were
  // already held is read before HoldToasts below, otherwise the answer would describe this
  // object's own hold.
  CountsBeforeKeep()
      : _achievements(AchievementMgr::GetAchievementData()),
        _questVars(Quests().QuestVars),
        _dailyVars(Quests().CyclicQuestVars),
        _waitingToasts(AchievementMgr::Instance()->CurAchievementCompletes.size()),
        _wereToastsHeld(AchievementMgr::Instance()->AreToastsHeld()) {
    AchievementMgr::Instance()->HoldToasts();
  }

  // Puts the copied counters back and cuts the toast queue to its earlier length. With 2 toasts
  // waiting before the keep and 3 after it, the newest is dropped. A queue that has not grown is
  // left alone.
  void Restore() const {
    AchievementMgr::GetAchievementData() = _achievements;
    Quests().QuestVars = _questVars;
    Quests().CyclicQuestVars = _dailyVars;
    std::deque<const RofAchievementRow*>& toasts = AchievementMgr::Instance()->CurAchievementCompletes;
    if (toasts.size() > _waitingToasts) toasts.resize(_waitingToasts);
  }

  void ReleaseToasts() const {
    // A hold that was in force before this object was made is left in place, for whoever set it to
    // end.
    if (!_wereToastsHeld) AchievementMgr::Instance()->ReleaseToasts();
  }

 private:
  // Creates an empty package when the account has none, so the copies in the constructor and the
  // writes in Restore have an object to work on.
  static QuestsPackage& Quests() {
    std::shared_ptr<QuestsPackage>& package = Account::Instance()->AccountGameData->QuestsPackageData;
    if (!package) package = std::make_shared<QuestsPackage>();
    return *package;
  }

  AchievementData _achievements;
  LiteDictionary<std::string, int> _questVars;
  LiteDictionary<std::string, int> _dailyVars;
  size_t _waitingToasts = 0;
  bool _wereToastsHeld = false;
};

}  // namespace

// Without prop data a plant counts as not expired, which is why TryRecoverPlant tests PropData
// separately.
bool CollectionPlantRuntimeData::IsExpired() const {
  return PropData && PropData->IsExpired();
}

// ---- The room and its places

std::shared_ptr<CollectionRoomSaveData> CollectionRoomService::CollectionSaveData() {
  return EnsureSaveData();
}

// A reference into the room's own vector, not a copy: putting a plant in or taking one out changes
// it and can invalidate iterators held on it.
const std::vector<std::shared_ptr<InventorySlot>>& CollectionRoomService::Slots() {
  return EnsureSaveData()->PlantSlots;
}

// Runs the gateway's validation on each call, so callers work on a checked room without checking
// it themselves. Changes made through the returned pointer are in memory only until
// SaveCollectionRoomOnly.
std::shared_ptr<CollectionRoomSaveData> CollectionRoomService::EnsureSaveData() {
  RoomPtr room = CollectionRoomSaveGateway::MainData();
  CollectionRoomSaveGateway::EnsureMainDataValid(*room);
  return room;
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomService::ResolveReadSaveData(const RoomPtr& target) {
  if (!target) return EnsureSaveData();
  // A visited room tells its size by its plants when it does not say.
  std::erase(target->PlantSlots, nullptr);
  // A stated capacity is kept up to the maximum. Without one, 2 valid plants give 2 places, none
  // gives 1, and 6 are cut to 4. The result is stored in the given room, so a later call finds a
  // positive capacity and no longer counts.
  int capacity = target->CabinetCapacity;
  if (capacity <= 0) capacity = std::max(1, CountValidPlantSlots(target->PlantSlots));
  target->CabinetCapacity = std::min(capacity, MaxCabinetCapacity);
  target->ExpandCount = GetNormalizedExpandCount(*target);
  return target;
}

int CollectionRoomService::GetCabinetCapacity(const RoomPtr& targetSaveData) {
  return std::clamp(ResolveReadSaveData(targetSaveData)->CabinetCapacity, 1, MaxCabinetCapacity);
}

int CollectionRoomService::GetOccupiedCount(const RoomPtr& targetSaveData) {
  return CountValidPlantSlots(ResolveReadSaveData(targetSaveData)->PlantSlots);
}

int CollectionRoomService::GetRemainCapacity(const RoomPtr& targetSaveData) {
  // A room can hold more valid plants than places: 3 plants with a capacity of 2 leave 0 places,
  // not -1. IsCabinetFullBySaveData compares with >= for the same reason.
  return std::max(0, GetCabinetCapacity(targetSaveData) - GetOccupiedCount(targetSaveData));
}

bool CollectionRoomService::IsCabinetFullBySaveData(const RoomPtr& targetSaveData) {
  return GetOccupiedCount(targetSaveData) >= GetCabinetCapacity(targetSaveData);
}

bool CollectionRoomService::IsCabinetAtMaxCapacity(const RoomPtr& targetSaveData) {
  return GetCabinetCapacity(targetSaveData) >= MaxCabinetCapacity;
}

// Only slots that pass here take up a place or appear in a list. One that fails stays in the
// vector, and its Index still counts in GetNextSlotIndex.
bool CollectionRoomService::IsValidSlot(const InventorySlot* slot) {
  return slot && !slot->IsEmpty() && slot->PlantData;
}

int CollectionRoomService::CountValidPlantSlots(const std::vector<std::shared_ptr<InventorySlot>>& slots) {
  return int(std::ranges::count_if(slots, [](const auto& slot) { return IsValidSlot(slot.get()); }));
}

// One above the highest Index in use, so gaps are not filled: slots 0 and 2 give 3, and an empty
// room gives 0. Once the highest slot is removed, its number is given out again, so an Index names
// a plant only while that plant is in the room.
int CollectionRoomService::GetNextSlotIndex(const CollectionRoomSaveData& room) const {
  int next = 0;
  for (const auto& slot : room.PlantSlots) {
    if (slot) next = std::max(next, slot->Index + 1);
  }
  return next;
}

// Looks for the Index stored in the slot, not for its position in the vector; the two drift apart
// once a slot before it is removed.
std::shared_ptr<InventorySlot> CollectionRoomService::FindSlot(const CollectionRoomSaveData& room,
                                                               int slotIndex) const {
  const auto found =
      std::ranges::find_if(room.PlantSlots, [&](const auto& slot) { return slot && slot->Index == slotIndex; });
  return found == room.PlantSlots.end() ? nullptr : *found;
}

// ---- Putting the plant in

bool CollectionRoomService::IsCollectionLockedByExpoCountdown() {
  if (!ResearchInstituteMgr::IsExpoUnlocked()) return false;
  const auto& institute = Account::Instance()->AccountGameData->ResearchInstituteData;
  // Only the value 1 locks the room; 0, 2 or more do not. Without institute data there is no lock.
  return institute && institute->DaysToExpo == 1;
}

bool CollectionRoomService::CanAddPlant(std::string& message) {
  // The expo lock is tested before the capacity, so with a full cabinet on that day the player
  // reads about the expo. On success the message is cleared, so no earlier text remains in it.
  if (IsCollectionLockedByExpoCountdown()) {
    message = ExpoPrepareLockMessage;
    return false;
  }
  EnsureSaveData();
  if (GetOccupiedCount() < GetCabinetCapacity()) {
    message.clear();
    return true;
  }
  message = CabinetFullMessage;
  return false;
}

// The two parts add up. Storage 5 with 2 days gives 18000 + 172800 = 190800 seconds; with 0 days
// the default applies and the result is 18000 + 259200 = 277200.
float CollectionRoomService::ResolveBaseFreshDuration(float storage, int expirationDays) {
  const float rowSeconds = expirationDays > 0 ? float(expirationDays) * SecondsPerDay : DefaultFreshSeconds;
  return SecondsPerStoragePoint * storage + rowSeconds;
}

// Scans the table from the start and returns the first plant row of the crop. The pointer refers
// to the row inside the table, and null means the crop has no plant prop.
const RofPropsRow* CollectionRoomService::FindPlantPropRow(int cropId) {
  for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    if (row.PropType == PlantPropType && row.PlantType == cropId) return &row;
  }
  return nullptr;
}

E_PlantQuality CollectionRoomService::ToPlantQuality(int rank) {
  // Ranks lie one below the quality values: rank 1 becomes value 2 and rank 4 becomes value 5.
  // Anything outside 1 to 4 falls back to D.
  return rank >= 1 && rank <= 4 ? E_PlantQuality(rank + 1) : E_PlantQuality::D;
}

E_PlantQuality CollectionRoomService::ToPlantQuality(EQualityLevel quality) {
  const int value = int(quality);
  // Levels 2 to 5 are cast with their number unchanged, unlike the ranks in the other overload.
  // Any other level becomes D.
  return value >= 2 && value <= 5 ? E_PlantQuality(value) : E_PlantQuality::D;
}

E_PlantQuality CollectionRoomService::ResolvePartQuality(const UserCultivateData& record, int finalRank) {
  // The rank counts only when run data exists and its final scale is set. Otherwise root, leaf and
  // flower all get the plant's overall grade, and the 0 that the callers pass without run data is
  // never looked at.
  if (record.V3RunData && record.V3RunData->HasFinalVisualScale) return ToPlantQuality(finalRank);
  return ToPlantQuality(record.GetQualityLevel());
}

E_PlantQuality CollectionRoomService::ResolveRootQuality(const UserCultivateData& record) {
  return ResolvePartQuality(record, record.V3RunData ? int(record.V3RunData->FinalRootRank) : 0);
}

E_PlantQuality CollectionRoomService::ResolveLeafQuality(const UserCultivateData& record) {
  return ResolvePartQuality(record, record.V3RunData ? int(record.V3RunData->FinalLeafRank) : 0);
}

E_PlantQuality CollectionRoomService::ResolveFlowerFruitQuality(const UserCultivateData& record) {
  return ResolvePartQuality(record, record.V3RunData ? int(record.V3RunData->FinalFruitRank) : 0);
}

std::string CollectionRoomService::ResolveFinalPlantName(const UserCultivateData* record) {
  if (!record) return {};
  const RofCropsRow* crop = FindCropRow(record->CropId);
  const std::string baseName = crop ? crop->Name : fmt::format("植物{}", record->CropId);
  const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(record->CropId);
  // The composed name needs both the crop's config and the record's phase context. Lacking either,
  // the plant keeps the crop's name, or a name made from its id when the crop has no row.
  if (!config || !record->PhaseContext) return baseName;
  return config->GetFinalPlantName(record, baseName);
}

// Everything that can refuse the plant, such as the lock, a full cabinet, no cultivation or no
// prop row, is tested before the first change, so those early returns have nothing to undo.
bool CollectionRoomService::SaveCurrentCultivatePlantToCollectionRoom(const std::function<void()>& countKept) {
  const RoomPtr room = EnsureSaveData();
  std::string message;
  if (!CanAddPlant(message)) return false;
  AccountGameData& game = *Account::Instance()->AccountGameData;
  // This copy of the pointer keeps the record alive after the account's own pointer is cleared, so
  // that the undo can put the same record back.
  const std::shared_ptr<UserCultivateData> record = game.CultivateData;
  if (!record) {
    Log::Warning("[CollectionRoomService] 当前没有可放入收藏室的植物");
    return false;
  }
  const int cropId = record->CropId;
  const PlantBaseData stats = record->PlantAttributes();
  const RofPropsRow* row = FindPlantPropRow(cropId);
  if (!row) {
    Log::Warning("[CollectionRoomService] 作物 {} 没有对应的植物道具配置", cropId);
    return false;
  }
  const float freshSeconds = ResolveBaseFreshDuration(stats.Storage, row->ExpirationTime);
  const int rarity = int(record->GetQualityLevel());

  auto plant = std::make_shared<PlantInventoryData>();
  plant->PlantInstanceId = NewPlantInstanceId();
  plant->PlantId = cropId;
  plant->StageIndex = record->CurrentStageIndex;
  plant->Scale = record->Scale;
  plant->TrunkScale = record->TrunkScale;
  plant->LeafScale = record->LeafScale;
  plant->FlowerFruitScale = record->FlowerFruitScale;
  plant->RootQuality = ResolveRootQuality(*record);
  plant->LeafQuality = ResolveLeafQuality(*record);
  plant->FlowerFruitQuality = ResolveFlowerFruitQuality(*record);
  plant->BaseData = stats;
  // The very picture that was grown.
  plant->Skin = record->PlantSkinData;
  plant->FinalPlantName = ResolveFinalPlantName(record.get());
  plant->IsHybridPlant = record->IsHybridPlant;
  plant->HybridRootCropId = record->HybridRootCropId;
  plant->HybridLeafCropId = record->HybridLeafCropId;
  plant->HybridFlowerFruitCropId = record->HybridFlowerFruitCropId;
  plant->PutInTimestamp = GetNowUnixSeconds();
  plant->BaseFreshDurationSeconds = freshSeconds;
  plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(freshSeconds);

  auto slot = std::make_shared<InventorySlot>();
  // Taken before the slot joins the room; the highest existing Index decides it.
  slot->Index = GetNextSlotIndex(*room);
  slot->Set(row->ID, 1, std::string(), rarity, plant);
  room->PlantSlots.push_back(slot);
  // The plant leaves the cultivation only once the room holds it on disk.
  if (!SaveRoomOrUndo([&] { std::erase(room->PlantSlots, slot); })) return false;
  game.CultivateData = nullptr;
  // The counts are in the game document, so they go into its write with the cleared cultivation.
  const CountsBeforeKeep counts;
  // The new slot is already in the room, so the plant that fills the last place counts: at
  // capacity 4 the fourth plant gives 4 >= 4. A full cabinet that can still grow does not count.
  if (GetCabinetCapacity() == MaxCabinetCapacity && GetOccupiedCount() >= GetCabinetCapacity()) {
    AchievementMgr::Instance()->Push(AchievementCode::CollectionRoomFullDisplayCount, 1);
  }
  if (countKept) countKept();
  // The undo must take the slot out of memory itself, because the room file is written again from
  // memory right after it runs.
  const bool isKept = SaveGameDataOrUndo([&] {
    game.CultivateData = record;
    std::erase(room->PlantSlots, slot);
    counts.Restore();
  });
  // Runs on success and on failure alike. After a failure Restore has already cut the queue, so
  // toasts of the undone keep are not shown.
  counts.ReleaseToasts();
  if (!isKept) return false;
  // The grown picture is cleared only after both writes have worked, so a failed keep leaves it on
  // the screen.
  if (RenderSystem::HasInstance()) RenderSystem::Instance()->Clear();
  OnCollectionChanged.Emit();
  return true;
}

// ---- Expanding

bool CollectionRoomService::CanExpandCabinet(std::string& message, const RoomPtr& targetSaveData) {
  if (GetCabinetCapacity(targetSaveData) < MaxCabinetCapacity) {
    message.clear();
    return true;
  }
  message = CabinetCapacityLimitMessage;
  return false;
}

int CollectionRoomService::GetNormalizedExpandCount(const CollectionRoomSaveData& saveData) {
  return CollectionRoomSaveGateway::GetNormalizedExpandCount(saveData);
}

int CollectionRoomService::GetNextExpandCost(const RoomPtr& targetSaveData) {
  const RoomPtr room = ResolveReadSaveData(targetSaveData);
  if (room->CabinetCapacity > 3) return 0;
  // With a normalised count of 0 the price is 10000 + 10000 * 1 = 20000, and with a count of 2 it
  // is 40000.
  return DefaultExpandCost + DefaultExpandStepCost * (GetNormalizedExpandCount(*room) + 1);
}

bool CollectionRoomService::TryExpandCabinet(int goldCost) {
  const RoomPtr room = EnsureSaveData();
  std::string message;
  if (!CanExpandCabinet(message)) {
    Log::Warning("[CollectionRoomService] {}", message);
    return false;
  }
  // Priced before the capacity and the count are raised, since the price is worked out from both.
  if (goldCost < 0) goldCost = GetNextExpandCost();
  if (!CanSpendGold(goldCost)) return false;
  const int oldCapacity = room->CabinetCapacity;
  const int oldExpandCount = room->ExpandCount;
  room->CabinetCapacity = std::min(MaxCabinetCapacity, room->CabinetCapacity + 1);
  // Counted from the raised capacity, which is why the second expansion costs more than the step.
  const int count = std::max(room->ExpandCount, std::max(0, room->CabinetCapacity - 1));
  // From capacity 1 and count 0, the capacity becomes 2, the larger of 0 and 1 is 1, and the count
  // is stored as 2. The next expansion stores 3, where the count stays.
  room->ExpandCount = std::min(3, count + 1);
  const auto undo = [&] {
    room->CabinetCapacity = oldCapacity;
    room->ExpandCount = oldExpandCount;
  };
  if (!SaveRoomOrUndo(undo)) return false;
  // Taken from memory only after the room file holds the larger cabinet, and before the game
  // document is written, so that this write carries the payment.
  TrySpendGold(goldCost);
  // Capacity, count and gold must all be back before this callback ends, because the room is then
  // written again from memory.
  if (!SaveGameDataOrUndo([&] {
        undo();
        RefundGold(goldCost);
      })) {
    return false;
  }
  OnCabinetCapacityChanged.Emit();
  OnCollectionChanged.Emit();
  return true;
}

// ---- Keeping plants fresh

bool CollectionRoomService::TryMaintainPlant(int slotIndex, int goldCost, float addedSeconds) {
  EnsureSaveData();
  const std::shared_ptr<CollectionPlantRuntimeData> found = GetPlant(slotIndex);
  if (!found || !found->PlantData) return false;
  if (found->IsExpired()) {
    Log::Warning("[CollectionRoomService] 收藏植物 {} 已过期，无法保养", slotIndex);
    return false;
  }
  if (addedSeconds <= 0) {
    Log::Warning("[CollectionRoomService] 保养增加时长必须大于 0");
    return false;
  }
  if (!CanSpendGold(goldCost)) return false;
  // The runtime data shares the slot's own plant object, so changes through this reference change
  // the room itself.
  PlantInventoryData& plant = *found->PlantData;
  // A copy of the whole plant serves as the undo. It still points to the old expiration handler,
  // which is replaced below and not altered, so assigning the copy back also restores the old
  // countdown.
  const PlantInventoryData before = plant;
  // Read before the handler is replaced, so the added time extends what is left: 3600 seconds left
  // plus 86400 make 90000. A plant without a handler starts from 0.
  const float remaining = plant.ExpirationHandler ? plant.ExpirationHandler->RemainingTime() : 0;
  plant.MaintenanceAddedSeconds += addedSeconds;
  plant.MaintenanceCount += 1;
  plant.LastMaintenanceTimestamp = GetNowUnixSeconds();
  plant.ExpirationHandler = OfflineTimeHandler::CreateHandler(remaining + addedSeconds);
  if (!SaveRoomOrUndo([&] { plant = before; })) return false;
  TrySpendGold(goldCost);
  if (!SaveGameDataOrUndo([&] {
        plant = before;
        RefundGold(goldCost);
      })) {
    return false;
  }
  OnCollectionChanged.Emit();
  return true;
}

int CollectionRoomService::GetRecoverCost(const PlantInventoryData* inventoryData) {
  if (!inventoryData) return 0;
  // The price is rounded down, so 1250.9 costs 1250. It stays a double until the checks are done:
  // converting NaN, infinity or a value beyond int is undefined, so non-finite and negative prices
  // become 0 and large ones stop at INT32_MAX.
  const double price =
      std::floor(double(PlantStrategySystem::Instance()->CalculatePrice(inventoryData->BaseData).Price));
  if (!std::isfinite(price) || price < 0) return 0;
  return int(std::min(price, double(INT32_MAX)));
}

bool CollectionRoomService::TryRecoverPlant(int slotIndex) {
  EnsureSaveData();
  const std::shared_ptr<CollectionPlantRuntimeData> found = GetPlant(slotIndex);
  if (!found || !found->PlantData) return false;
  // The opposite condition to TryMaintainPlant: a plant can be either maintained or recovered at a
  // given moment, not both.
  if (!found->PropData || !found->IsExpired()) {
    Log::Warning("[CollectionRoomService] 收藏植物 {} 未过期，无法恢复", slotIndex);
    return false;
  }
  PlantInventoryData& plant = *found->PlantData;
  const int cost = GetRecoverCost(&plant);
  if (!CanSpendGold(cost)) return false;
  const PlantInventoryData before = plant;
  // Only the added seconds start again from zero; the maintenance count and its last timestamp
  // stay. The new countdown is the base duration alone, so a plant with a base of 277200 seconds
  // gets 277200 however much had been added before.
  plant.MaintenanceAddedSeconds = 0;
  plant.ExpirationHandler = OfflineTimeHandler::CreateHandler(plant.BaseFreshDurationSeconds);
  if (!SaveRoomOrUndo([&] { plant = before; })) return false;
  TrySpendGold(cost);
  if (!SaveGameDataOrUndo([&] {
        plant = before;
        RefundGold(cost);
      })) {
    return false;
  }
  OnCollectionChanged.Emit();
  return true;
}

// ---- Taking plants out

bool CollectionRoomService::TryRemovePlant(int slotIndex) {
  const RoomPtr room = EnsureSaveData();
  // Searches the raw slots and not GetPlant, so a plant whose prop row cannot be found, and which
  // no list shows, can still be taken out.
  const std::shared_ptr<InventorySlot> slot = FindSlot(*room, slotIndex);
  if (!slot) {
    Log::Warning("[CollectionRoomService] 未找到待移出的收藏植物格子：{}", slotIndex);
    return false;
  }
  // Kept as a number because erasing invalidates iterators. The undo inserts the slot at the same
  // position, which restores the order of the vector as well as its content.
  const auto position = std::ranges::find(room->PlantSlots, slot) - room->PlantSlots.begin();
  room->PlantSlots.erase(room->PlantSlots.begin() + position);
  // Refused, the plant stays, also on the disk: the screen goes on showing it.
  if (!SaveRoomOrUndo([&] { room->PlantSlots.insert(room->PlantSlots.begin() + position, slot); })) return false;
  OnCollectionChanged.Emit();
  return true;
}

// ---- Gold

bool CollectionRoomService::CanSpendGold(int64_t goldCost) const {
  // A negative cost is refused and not treated as free. TryExpandCabinet turns its negative cost
  // into a price before it asks here; TryMaintainPlant passes its cost on as given.
  if (goldCost < 0) {
    Log::Warning("[CollectionRoomService] 金币消耗不能为负数");
    return false;
  }
  const int64_t gold = Account::Instance()->AccountGameData->GoldCurrency();
  if (gold >= goldCost) return true;
  Log::Warning("[CollectionRoomService] 金币不足，当前金币：{}，所需金币：{}", gold, goldCost);
  return false;
}

bool CollectionRoomService::TrySpendGold(int64_t goldCost) const {
  if (!CanSpendGold(goldCost)) return false;
  // The balance is changed by a signed amount, so spending passes the cost negated and RefundGold
  // passes the same amount positive. A cost of 0 leaves the account untouched.
  if (goldCost > 0) Account::Instance()->AccountGameData->OverlyCurrency(-goldCost, true);
  return true;
}

void CollectionRoomService::RefundGold(int64_t goldCost) const {
  if (goldCost > 0) Account::Instance()->AccountGameData->OverlyCurrency(goldCost, true);
}

// Has no undo step, unlike the two methods below. The game document is not attempted when the room
// file fails.
bool CollectionRoomService::SaveCollectionRoomAndGameData() {
  if (!SaveCollectionRoomOnly()) return false;
  return Account::Instance()->ForceSave(SaveData::Game);
}

bool CollectionRoomService::SaveRoomOrUndo(const std::function<void()>& undo) {
  // Also when only the folder's flush failed: the change is the file now, and is paid for as any other.
  if (SaveCollectionRoomOnly()) return true;
  // The file holds the room as it was, which the account writes again, as it stands, at the next write point.
  undo();
  return false;
}

bool CollectionRoomService::SaveGameDataOrUndo(const std::function<void()>& undo) {
  if (Account::Instance()->ForceSave(SaveData::Game)) return true;
  // Left so, a restart would find the room and the game document apart: the plant in the room and still in the
  // cultivation, or a change that was never paid for. The room is written back as it was.
  Log::Error("[CollectionRoomService] 游戏存档写入失败，收藏室的改动已撤回");
  // Must run before the room is saved again, otherwise the file would get the change that is being
  // withdrawn.
  undo();
  // False even when the room was written back well: the answer concerns the caller's change, which
  // did not go through.
  if (SaveCollectionRoomOnly()) return false;
  Log::Error("[CollectionRoomService] 收藏室未能写回原样，下次保存时再写");
  OweTheRoom();
  return false;
}

void CollectionRoomService::OweTheRoom() {
  // The disk may hold a change that was undone, beside a game document that never paid for it. The next write of the
  // game document that works (a pause, a quit, a ForceSave) writes the room as it stands, so that the two agree again.
  Account::Instance()->FollowNextGameWrite(std::string(CollectionRoomSaveGateway::MainDataFile),
                                           &CollectionRoomSaveGateway::WriteMainData);
}

bool CollectionRoomService::SaveCollectionRoomOnly() {
  return CollectionRoomSaveGateway::SaveMainData();
}

// ---- Lists for the screens

int CollectionRoomService::ResolvePlantIconCropId(const PlantInventoryData* plantData) {
  if (!plantData) return 0;
  // Crop id 0 is accepted as a hybrid's flower and fruit; a negative id means none is set, and the
  // plant's own crop is used.
  if (plantData->IsHybridPlant && plantData->HybridFlowerFruitCropId >= 0) return plantData->HybridFlowerFruitCropId;
  return plantData->PlantId;
}

std::string CollectionRoomService::GetCropDisplayName(int cropId) {
  const RofCropsRow* crop = FindCropRow(cropId);
  // An empty name in the row also falls back to the numbered name, so a filter button has a text
  // to show.
  return crop && !crop->Name.empty() ? crop->Name : fmt::format("作物{}", cropId);
}

// Null when the slot is not valid, when its item has no row, or when the factory makes something
// other than plant data. BuildPlantList then leaves the slot out, although it still takes up a
// place in the cabinet.
std::shared_ptr<CollectionPlantRuntimeData> CollectionRoomService::BuildRuntimeData(
    const std::shared_ptr<InventorySlot>& slot) const {
  if (!IsValidSlot(slot.get())) return nullptr;
  const RofPropsRow* row = RofManagerConfig::Instance()->PropsTable()->GetDataByID(slot->ItemId);
  if (!row) return nullptr;
  auto prop = std::dynamic_pointer_cast<PlantPropData>(PropDataFactory::Create(row, slot.get()));
  if (!prop) return nullptr;
  // A hybrid shows the icon of its flower and fruit.
  const RofPropsRow* iconRow = FindPlantPropRow(ResolvePlantIconCropId(slot->PlantData.get()));
  // When the icon's crop has no row or no path, the prop keeps the icon it was created with.
  if (iconRow && !iconRow->IconPath.empty()) prop->IconPath = iconRow->IconPath;
  auto runtime = std::make_shared<CollectionPlantRuntimeData>();
  runtime->SlotData = slot;
  runtime->PlantData = slot->PlantData;
  runtime->PropData = std::move(prop);
  return runtime;
}

std::vector<std::shared_ptr<CollectionPlantRuntimeData>> CollectionRoomService::BuildPlantList(
    const CollectionRoomSaveData& room, bool includeExpired, int cropId) const {
  std::vector<std::shared_ptr<CollectionPlantRuntimeData>> plants;
  for (const std::shared_ptr<InventorySlot>& slot : room.PlantSlots) {
    if (!IsValidSlot(slot.get())) continue;
    // The filter compares the plant's own crop id, also for a hybrid whose icon comes from another
    // crop.
    if (cropId != AllFilterCropId && slot->PlantData->PlantId != cropId) continue;
    std::shared_ptr<CollectionPlantRuntimeData> runtime = BuildRuntimeData(slot);
    if (!runtime || !runtime->PropData) continue;
    if (!includeExpired && runtime->IsExpired()) continue;
    plants.push_back(std::move(runtime));
  }
  // The sort is stable, so plants equal in time, rarity and crop keep their slot order and do not
  // change places between two refreshes.
  std::ranges::stable_sort(plants, [](const auto& a, const auto& b) {
    if (a->PlantData->PutInTimestamp != b->PlantData->PutInTimestamp) {
      return a->PlantData->PutInTimestamp > b->PlantData->PutInTimestamp;
    }
    if (a->RarityId() != b->RarityId()) return a->RarityId() > b->RarityId();
    return a->CropId() < b->CropId();
  });
  return plants;
}

std::shared_ptr<CollectionPlantRuntimeData> CollectionRoomService::GetPlant(int slotIndex,
                                                                            const RoomPtr& targetSaveData) {
  const RoomPtr room = ResolveReadSaveData(targetSaveData);
  return BuildRuntimeData(FindSlot(*room, slotIndex));
}

std::vector<CollectionRoomFilterOption> CollectionRoomService::GetFilterOptions(CollectionRoomMode mode,
                                                                                const RoomPtr& targetSaveData) {
  const RoomPtr room = ResolveReadSaveData(targetSaveData);
  std::vector<CollectionRoomFilterOption> options{{AllFilterCropId, std::string(AllFilterName)}};
  // The set drops duplicates and yields the ids in ascending order, which becomes the order of the
  // options.
  std::set<int> crops;
  // A visitor is offered only crops with a plant that has not expired, so that no option leads to
  // an empty list.
  for (const auto& plant : BuildPlantList(*room, mode != CollectionRoomMode::Visitor, AllFilterCropId)) {
    crops.insert(plant->CropId());
  }
  for (const int crop : crops)
    options.push_back({crop, GetCropDisplayName(crop)});
  return options;
}

std::vector<std::shared_ptr<CollectionPlantRuntimeData>> CollectionRoomService::GetPlantsForSelf(
    int cropId, const RoomPtr& targetSaveData) {
  return BuildPlantList(*ResolveReadSaveData(targetSaveData), true, cropId);
}

std::vector<std::shared_ptr<CollectionPlantRuntimeData>> CollectionRoomService::GetPlantsForVisitor(
    int cropId, const RoomPtr& targetSaveData) {
  return BuildPlantList(*ResolveReadSaveData(targetSaveData), false, cropId);
}

// With capacity 3, two plants and a filter that matches one of them, the result is one plant cell,
// one empty cell and, when asked for, one expansion cell. The plant hidden by the filter gets no
// cell, but its place is not shown as empty.
std::vector<std::shared_ptr<CollectionRoomCellData>> CollectionRoomService::GetCellDataForSelf(int cropId,
                                                                                               bool includeExpandCell) {
  const RoomPtr room = EnsureSaveData();
  std::vector<std::shared_ptr<CollectionRoomCellData>> cells;
  for (auto& plant : BuildPlantList(*room, true, cropId)) {
    auto cell = std::make_shared<CollectionRoomCellData>();
    cell->RuntimeData = std::move(plant);
    cells.push_back(std::move(cell));
  }
  // The places left count the whole room, whatever the filter shows.
  for (int i = 0; i < GetRemainCapacity(); ++i)
    cells.push_back(std::make_shared<CollectionRoomCellData>());
  if (includeExpandCell && GetCabinetCapacity() < MaxCabinetCapacity) {
    auto expand = std::make_shared<CollectionRoomCellData>();
    expand->IsExpandCell = true;
    cells.push_back(std::move(expand));
  }
  return cells;
}

// A visitor gets neither empty places nor an expansion cell, so a room without fresh plants of the
// chosen crop gives an empty list.
std::vector<std::shared_ptr<CollectionRoomCellData>> CollectionRoomService::GetCellDataForVisitor(
    int cropId, const RoomPtr& targetSaveData) {
  std::vector<std::shared_ptr<CollectionRoomCellData>> cells;
  for (auto& plant : BuildPlantList(*ResolveReadSaveData(targetSaveData), false, cropId)) {
    auto cell = std::make_shared<CollectionRoomCellData>();
    cell->RuntimeData = std::move(plant);
    cell->IsVisitorMode = true;
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace sprout
