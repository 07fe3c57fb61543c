#include "idle/RegisterIdle.h"

#include "engine/fields/TypeRegistry.h"
#include "idle/AFKRobotConfig.h"

namespace sprout {

void RegisterIdle(TypeRegistry& types) {
  types.Add<AFKRobotConfig>();
}

}  // namespace sprout
