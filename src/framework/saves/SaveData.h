#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The kinds of save. Their names go into the names of stored files.
enum class SaveData { Game, System, GM, Temp1, Temp2, Scene, Data, PersistentData, Cache };
ENUM_NAMES(SaveData, Game, System, GM, Temp1, Temp2, Scene, Data, PersistentData, Cache)

}  // namespace sprout
