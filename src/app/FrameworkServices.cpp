#include "app/FrameworkServices.h"

#include "engine/core/Singletons.h"
#include "framework/random/RoomMgr.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameAssetProvider.h"

namespace sprout {
namespace {

// Keeps the log in the system document.
class AccountPoolLogStore : public PoolLogStore {
 public:
  PoolLog& LocalPoolLog() override { return Account::Instance()->AccountSystemData->LocalPoolLog; }
  void MarkChanged() override { Account::Instance()->Save(SaveData::System); }
};

}  // namespace

void ProvideFrameworkServices() {
  Singletons::Put<AssetProvider>(std::make_shared<GameAssetProvider>());
  Singletons::Put<PoolLogStore>(std::make_shared<AccountPoolLogStore>());
}

}  // namespace sprout
