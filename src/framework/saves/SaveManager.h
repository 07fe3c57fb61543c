#pragma once

#include "framework/saves/SaveControl.h"
#include "framework/saves/SaveData.h"
#include "framework/singletons/SingletonBase.h"

namespace sprout {

// Gives the game's one store, in which Cache holds raw bytes under readable names. Instance throws, before any file is
// touched, while GameSettings has no usable EncryptMaps.
class SaveManager : public SingletonBase<SaveControl<SaveData>, SaveManager> {
 protected:
  void OnInit() override;
};

}  // namespace sprout
