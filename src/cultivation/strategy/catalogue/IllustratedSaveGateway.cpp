/*
 * Holds one user's catalogue in memory and ties it to that user's file. EnsureLoaded binds the
 * state to the current local id and loads its file, or starts an empty catalogue; Data,
 * ReplaceData and Write call it first. Save does not write by itself but hands Write to the
 * account, which runs it.
 */
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"

#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "engine/core/Singletons.h"
#include "game/startup/account/Account.h"

namespace sprout {

namespace {

// Whose catalogue is loaded, and the catalogue.
struct GatewayState {
  std::string _bindUserId;
  std::shared_ptr<IllustratedSaveData> _data;
};

GatewayState& State() {
  return Singletons::Get<GatewayState>();
}

}  // namespace

std::string IllustratedSaveGateway::ResolveUserId() {
  const Ref<Account> account = Account::Instance();
  return account ? account->LocalId() : std::string();
}

void IllustratedSaveGateway::EnsureLoaded() {
  GatewayState& state = State();
  const std::string userId = ResolveUserId();
  // The data is tested as well as the id, because the bound id is empty before the first load and
  // after Reload, and would then equal the empty id that stands for no account.
  if (state._data && state._bindUserId == userId) return;
  state._bindUserId = userId;
  state._data = IllustratedMessagePackStorage::Load(userId);
  if (!state._data) state._data = std::make_shared<IllustratedSaveData>();
  EnsureDataValid();
}

std::shared_ptr<IllustratedSaveData> IllustratedSaveGateway::Data() {
  EnsureLoaded();
  return State()._data;
}

bool IllustratedSaveGateway::Save() {
  return Account::Instance()->WriteBeside(std::string(CatalogueFile), &Write);
}

bool IllustratedSaveGateway::ReplaceData(std::shared_ptr<IllustratedSaveData> data) {
  // Binds the state to the current user before the data is swapped. Otherwise the EnsureLoaded
  // inside Write could find another id bound and load the file over the new data.
  EnsureLoaded();
  State()._data = data ? std::move(data) : std::make_shared<IllustratedSaveData>();
  return Save();
}

WriteOutcome IllustratedSaveGateway::Write() {
  EnsureLoaded();
  EnsureDataValid();
  return IllustratedMessagePackStorage::Save(State()._bindUserId, State()._data.get());
}

void IllustratedSaveGateway::Reload() {
  // Changes not yet written are dropped. Whoever still holds a pointer from Data keeps the old
  // object, which Write no longer saves.
  State()._bindUserId.clear();
  State()._data.reset();
}

void IllustratedSaveGateway::EnsureDataValid() {
  std::shared_ptr<IllustratedSaveData>& data = State()._data;
  if (!data) data = std::make_shared<IllustratedSaveData>();
  auto& entries = data->EntryMap;
  // Runs from the end, so that RemoveAt does not shift entries still to be checked. The index is
  // signed because it has to reach -1.
  for (int i = entries.Count() - 1; i >= 0; --i) {
    if (entries.Keys[size_t(i)].empty() || !entries.Values[size_t(i)]) entries.RemoveAt(i);
  }
  // Relies on the loop above having removed null entries, since each entry is dereferenced here.
  for (const auto& [entryId, entry] : entries) {
    if (entry->EntryId.empty()) entry->EntryId = entryId;
    if (!entry->SnapshotSkin) entry->SnapshotSkin = std::make_shared<PlantSkinData>();
    if (!entry->StatsSnapshot) entry->StatsSnapshot = std::make_shared<IllustratedPlantStatsSnapshot>();
  }
}

}  // namespace sprout
