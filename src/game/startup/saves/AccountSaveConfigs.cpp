/*
 * Gives the Game and System kinds one configuration each, built on the store's own root path and
 * with a backup file-stream handler not shared between them.
 */
#include "game/startup/saves/AccountSaveConfigs.h"

#include "framework/saves/SaveManager.h"

namespace sprout {

void SetAccountSaveConfigs() {
  SaveControl<SaveData>& store = *SaveManager::Instance();
  for (const SaveData kind : {SaveData::Game, SaveData::System}) {
    SaveConfig config = SaveConfig::CreateConfig(store.BaseConfig.RootPath, true);
    store.SetConfig(kind, config.SetDataHandler(std::make_shared<SaveHandlerBackupFileStream>()));
  }
}

}  // namespace sprout
