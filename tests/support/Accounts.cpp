/*
 * Brings up the account and what it loads from, for tests that do not boot the game, and can put a
 * plant into the collection room's save.
 */
#include "support/Accounts.h"

#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "game/startup/GameManager.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/saves/AccountSaveConfigs.h"

namespace sprout {

Ref<Account> LoadAccount() {
  // The package and the save configurations must be in place before Instance() is first called. An
  // existing account is handed back as it is, and an AssetManager that a test has already set up
  // keeps its package.
  if (!Account::HasInstance()) {
    if (!AssetManager::HasInstance()) UseShippedPackage();
    SetAccountSaveConfigs();
  }
  return Account::Instance();
}

Ref<Account> LoadAccountAndStartClock() {
  const Ref<Account> account = LoadAccount();
  GameManager::Instance()->InitSystemTime(nullptr);
  return account;
}

bool KeepAPlantInTheRoom(float freshSeconds) {
  auto slot = std::make_shared<InventorySlot>();
  auto plant = std::make_shared<PlantInventoryData>();
  plant->ExpirationHandler = OfflineMgr::Instance()->CreateTimeHandler(freshSeconds);
  slot->Set(3000, 1, "", 3, plant);
  // This changes the room in memory; the next line writes it. If the write fails, the plant still
  // stays in the list.
  CollectionRoomSaveGateway::MainData()->PlantSlots.push_back(slot);
  return CollectionRoomSaveGateway::SaveMainData();
}

}  // namespace sprout
