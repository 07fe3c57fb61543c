#include "support/Accounts.h"

#include "game/startup/GameManager.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/saves/AccountSaveConfigs.h"

namespace sprout {

Ref<Account> LoadAccount() {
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

}  // namespace sprout
