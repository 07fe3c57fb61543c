/*
 * Gathers the type registrations of the start-up's parts into one call; each part adds its own
 * types to the registry passed in.
 */
#include "game/startup/RegisterStartup.h"

#include "game/startup/assets/RegisterGameAssets.h"
#include "game/startup/audio/RegisterGameAudio.h"
#include "game/startup/boot/RegisterBoot.h"
#include "game/startup/loading/RegisterLoading.h"
#include "game/startup/states/RegisterStates.h"

namespace sprout {

void RegisterStartup(TypeRegistry& types) {
  RegisterGameAssets(types);
  RegisterBoot(types);
  RegisterLoading(types);
  RegisterStates(types);
  RegisterGameAudio(types);
}

}  // namespace sprout
