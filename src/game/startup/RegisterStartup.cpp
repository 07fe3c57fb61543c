#include "game/startup/RegisterStartup.h"

#include "game/startup/assets/RegisterGameAssets.h"
#include "game/startup/audio/RegisterGameAudio.h"
#include "game/startup/boot/RegisterBoot.h"

namespace sprout {

void RegisterStartup(TypeRegistry& types) {
  RegisterGameAssets(types);
  RegisterBoot(types);
  RegisterGameAudio(types);
}

}  // namespace sprout
