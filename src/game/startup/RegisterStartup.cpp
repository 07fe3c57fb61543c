#include "game/startup/RegisterStartup.h"

#include "game/startup/assets/RegisterGameAssets.h"

namespace sprout {

void RegisterStartup(TypeRegistry& types) {
  RegisterGameAssets(types);
}

}  // namespace sprout
