/*
 * Registers the idle robot's config asset, then its screens, with the type registry it is given.
 */
#include "idle/RegisterIdle.h"

#include "engine/fields/TypeRegistry.h"
#include "idle/AFKRobotConfig.h"
#include "idle/screens/RegisterIdleScreens.h"

namespace sprout {

void RegisterIdle(TypeRegistry& types) {
  types.Add<AFKRobotConfig>();
  RegisterIdleScreens(types);
}

}  // namespace sprout
