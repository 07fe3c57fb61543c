#pragma once

#include "framework/saves/SaveControl.h"
#include "framework/singletons/SingletonBase.h"

namespace sprout {

// The kinds of save. Their names go into the names of stored files.
enum class SaveData { Game, System, GM, Temp1, Temp2, Scene, Data, PersistentData, Cache };
ENUM_NAMES(SaveData, Game, System, GM, Temp1, Temp2, Scene, Data, PersistentData, Cache)

// Gives the game's one store, in which Cache holds raw bytes under readable names. Instance throws, before any file is
// touched, while GameSettings has no usable EncryptMaps.
class SaveManager : public SingletonBase<SaveControl<SaveData>, SaveManager> {
 protected:
  void OnInit() override;
};

}  // namespace sprout
