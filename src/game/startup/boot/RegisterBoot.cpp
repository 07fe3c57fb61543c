#include "game/startup/boot/RegisterBoot.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/boot/BeginStaticPanel.h"

namespace sprout {

void RegisterBoot(TypeRegistry& types) {
  types.Add<BeginStaticPanel>();
}

}  // namespace sprout
