/*
 * Hands the whole group to SaveDataController, which stores it as one document under its key.
 */
#include "game/startup/saves/SaveGroup.h"

#include "game/startup/saves/SaveDataController.h"

namespace sprout {

void SaveGroup::Save() {
  SaveDataController::Instance()->SaveData(*this);
}

bool SaveGroup::Load() {
  return SaveDataController::Instance()->LoadGroup(*this);
}

}  // namespace sprout
