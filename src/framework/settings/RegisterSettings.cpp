/*
 * Registers GameGlobalConfig together with GameVersionConfig, the class that it derives from.
 */
#include "framework/settings/RegisterSettings.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/settings/GameGlobalConfig.h"

namespace sprout {

void RegisterSettings(TypeRegistry& types) {
  types.Add<GameGlobalConfig, GameVersionConfig>();
}

}  // namespace sprout
