/*
 * Keeps one user's collection room and unclaimed income in memory and carries both to and from
 * their files. Access to the data goes through EnsureLoaded, which reads both files when the
 * account's local id is not the one loaded; callers then change the shared objects in place. A
 * save hands the account a write function, which repairs and writes the state as it stands when it
 * runs. Reload only empties the state, so the next access reads the files afresh.
 */
#include "collection/room/CollectionRoomSaveGateway.h"

#include <algorithm>

#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "game/startup/account/Account.h"
#include "game/startup/saves/SaveDataController.h"
#include "plants/model/PlantInventoryData.h"

namespace sprout {

namespace {

// Whose room is loaded, the room, and what it has earned unclaimed.
struct GatewayState {
  std::string BindUserId;
  std::shared_ptr<CollectionRoomSaveData> MainData;
  std::shared_ptr<CollectionRoomPendingIncomeData> PendingIncomeData;
};

GatewayState& State() {
  return Singletons::Get<GatewayState>();
}

std::shared_ptr<CollectionRoomPendingIncomeData> LoadPendingIncomeData(const std::string& userId) {
  SaveDataController::Instance()->SetUserID(userId);
  CollectionRoomPendingIncomePersistentData record;
  record.Load();
  record.EnsureDataValid();
  return record.PendingIncomeData;
}

WriteOutcome SavePendingIncomeDataInternal(const std::string& userId,
                                           const std::shared_ptr<CollectionRoomPendingIncomeData>& data) {
  try {
    const Ref<SaveDataController> controller = SaveDataController::Instance();
    controller->SetUserID(userId);
    CollectionRoomPendingIncomePersistentData record;
    // The record shares the caller's object, so the repair on the next line also changes the
    // income in memory. Null is written as a record of zeros.
    record.PendingIncomeData = data ? data : std::make_shared<CollectionRoomPendingIncomeData>();
    record.EnsureDataValid();
    if (controller->SaveData(record)) return WriteOutcome::Written;
  } catch (const UnflushedFolderError& error) {
    Log::Error("[CollectionRoomSaveGateway] 待领取收益保存失败于目录的刷新，新文件已就位：{}", error.what());
    return WriteOutcome::Unflushed;
  } catch (const std::exception& error) {
    Log::Error("[CollectionRoomSaveGateway] 待领取收益保存失败：{}", error.what());
    return WriteOutcome::Failed;
  }
  Log::Error("[CollectionRoomSaveGateway] 待领取收益保存失败。");
  return WriteOutcome::Failed;
}

void NormaliseBoth() {
  GatewayState& state = State();
  if (!state.MainData) state.MainData = std::make_shared<CollectionRoomSaveData>();
  if (!state.PendingIncomeData) state.PendingIncomeData = std::make_shared<CollectionRoomPendingIncomeData>();
  CollectionRoomSaveGateway::EnsureMainDataValid(*state.MainData);
  CollectionRoomSaveGateway::EnsurePendingIncomeValid(*state.PendingIncomeData);
}

void EnsureLoaded() {
  GatewayState& state = State();
  const std::string userId = Account::Instance()->LocalId();
  // The pointers are checked as well as the id: after Reload the bound id is empty, and would
  // match an empty local id with nothing loaded.
  if (state.BindUserId == userId && state.MainData && state.PendingIncomeData) return;
  state.BindUserId = userId;
  // From here the state holds new objects. A pointer taken earlier from MainData still leads to
  // the former room, which the gateway no longer writes.
  state.MainData = CollectionRoomMessagePackStorage::Load(userId);
  state.PendingIncomeData = LoadPendingIncomeData(userId);
  NormaliseBoth();
}

}  // namespace

std::shared_ptr<CollectionRoomSaveData> CollectionRoomSaveGateway::MainData() {
  EnsureLoaded();
  return State().MainData;
}

std::shared_ptr<CollectionRoomPendingIncomeData> CollectionRoomSaveGateway::PendingIncomeData() {
  EnsureLoaded();
  return State().PendingIncomeData;
}

bool CollectionRoomSaveGateway::SaveMainData() {
  return Account::Instance()->WriteBeside(std::string(MainDataFile), &WriteMainData);
}

bool CollectionRoomSaveGateway::SavePendingIncomeData() {
  return Account::Instance()->WriteBeside(std::string(PendingIncomeFile), &WritePendingIncomeData);
}

WriteOutcome CollectionRoomSaveGateway::WriteMainData() {
  // Loads first because the account may run this later, when Reload has emptied the state, and the
  // room is dereferenced next.
  EnsureLoaded();
  EnsureMainDataValid(*State().MainData);
  return CollectionRoomMessagePackStorage::Save(State().BindUserId, State().MainData.get());
}

WriteOutcome CollectionRoomSaveGateway::WritePendingIncomeData() {
  EnsureLoaded();
  EnsurePendingIncomeValid(*State().PendingIncomeData);
  return SavePendingIncomeDataInternal(State().BindUserId, State().PendingIncomeData);
}

bool CollectionRoomSaveGateway::SaveAllData() {
  // Both writes run before their results are joined, so a failed room does not keep the income
  // from being written.
  const bool isRoomWritten = SaveMainData();
  const bool isIncomeWritten = SavePendingIncomeData();
  return isRoomWritten && isIncomeWritten;
}

bool CollectionRoomSaveGateway::SettleFreshness() {
  bool changed = false;
  for (const std::shared_ptr<InventorySlot>& slot : MainData()->PlantSlots) {
    const OfflineTimeHandler* freshness = slot && slot->PlantData ? slot->PlantData->ExpirationHandler.get() : nullptr;
    if (!freshness) continue;
    const int64_t start = freshness->TimeStamp();
    const float extra = freshness->ExtraTime();
    // Called for its effect on the stored start and extra time. It stands apart from the test
    // below, where || would skip it for the plants after the first change.
    freshness->RemainingTime();
    changed = changed || freshness->TimeStamp() != start || freshness->ExtraTime() != extra;
  }
  return !changed || SaveMainData();
}

void CollectionRoomSaveGateway::EnsureDataValid() {
  EnsureLoaded();
  // EnsureLoaded repairs only what it has just read, so changes made since then are repaired here.
  NormaliseBoth();
}

// Drops both objects without writing them, so a caller that wants to keep unsaved changes must
// save first.
void CollectionRoomSaveGateway::Reload() {
  GatewayState& state = State();
  state.BindUserId.clear();
  state.MainData.reset();
  state.PendingIncomeData.reset();
}

// Does not load, so after an account change it names the former user until the data is next used.
std::string CollectionRoomSaveGateway::BoundUserId() {
  return State().BindUserId;
}

int CollectionRoomSaveGateway::GetNormalizedExpandCount(const CollectionRoomSaveData& saveData) {
  return std::min(3, std::max(saveData.ExpandCount, std::max(0, saveData.CabinetCapacity - 1)));
}

void CollectionRoomSaveGateway::EnsureMainDataValid(CollectionRoomSaveData& saveData) {
  std::erase(saveData.PlantSlots, nullptr);
  // Clamped before the count is derived from it: capacity 9 with count 0 becomes 4 and then 3. A
  // higher count stays, so capacity 2 with count 3 keeps 3.
  saveData.CabinetCapacity = std::clamp(saveData.CabinetCapacity, 1, 4);
  if (saveData.ExpandCount < saveData.CabinetCapacity) saveData.ExpandCount = saveData.CabinetCapacity - 1;
  saveData.ExpandCount = std::min(saveData.ExpandCount, 3);
}

void CollectionRoomSaveGateway::EnsurePendingIncomeValid(CollectionRoomPendingIncomeData& data) {
  data.PendingOfflineGold = std::max<int64_t>(data.PendingOfflineGold, 0);
  data.PendingOfflineRp = std::max<int64_t>(data.PendingOfflineRp, 0);
  data.PendingOfflineSeconds = std::max(data.PendingOfflineSeconds, 0.0);
  data.PendingOfflineCycles = std::max(data.PendingOfflineCycles, 0);
}

void CollectionRoomPendingIncomePersistentData::EnsureDataValid() {
  if (!PendingIncomeData) PendingIncomeData = std::make_shared<CollectionRoomPendingIncomeData>();
  CollectionRoomSaveGateway::EnsurePendingIncomeValid(*PendingIncomeData);
}

}  // namespace sprout
