/*
 * Roots the store in the system folder, and gives Cache a folder and a serializer apart from the
 * other kinds.
 */
#include "framework/saves/SaveManager.h"

namespace sprout {

void SaveManager::OnInit() {
  SaveControl<SaveData>& store = *Instance();
  store.BaseConfig.RootPath = FileHelper::RootPath() + "/system";

  SaveConfig cache = SaveConfig::CreateConfig(FileHelper::RootPath() + "/cache", false);
  store.SetConfig(SaveData::Cache, cache.SetSerializer(std::make_shared<SaveSerializerBytes>()));
}

}  // namespace sprout
