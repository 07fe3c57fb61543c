/*
 * Connects the framework's and the views' abstract services to the game's own managers. The two
 * adapters here hold no state: each call looks up the manager it needs and passes the request on.
 * ProvideFrameworkServices puts them among the Singletons, after which callers can reach them by
 * interface.
 */
#include "app/FrameworkServices.h"

#include "engine/core/Singletons.h"
#include "framework/random/RoomMgr.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/GameAssetProvider.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/view/ViewServices.h"

namespace sprout {
namespace {

// Keeps the log in the system document.
class AccountPoolLogStore : public PoolLogStore {
 public:
  // Gives a reference into the live system document, so the account's system data must exist by
  // then. A change made through it is saved only once MarkChanged is called.
  PoolLog& LocalPoolLog() override { return Account::Instance()->AccountSystemData->LocalPoolLog; }
  void MarkChanged() override { Account::Instance()->Save(SaveData::System); }
};

// The views' sounds and assets, from the start-up's managers.
class StartupViewServices : public ViewServices {
 public:
  void PlaySoundEffect(SeAudio sound, float volume) override { AudioManagerExpend::PlaySoundEffect(sound, volume); }
  AssetHandle RequestAsset(std::string_view path) override { return AssetManager::Instance()->LoadAssetRequest(path); }
  std::optional<std::vector<std::shared_ptr<Layout>>> LoadLayouts(std::string_view folder) override {
    return AssetManager::Instance()->LoadAssets<Layout>(folder);
  }
  std::shared_ptr<Sprite> FindSprite(std::string_view path) override {
    return SpriteCacheManager::Instance()->Get(path);
  }
};

}  // namespace

void ProvideFrameworkServices() {
  // The template argument is the interface, not the class made, so that a lookup by interface
  // finds it.
  Singletons::Put<AssetProvider>(std::make_shared<GameAssetProvider>());
  Singletons::Put<PoolLogStore>(std::make_shared<AccountPoolLogStore>());
  Singletons::Put<ViewServices>(std::make_shared<StartupViewServices>());
}

}  // namespace sprout
