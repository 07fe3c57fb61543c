/*
 * Adds the boot screen and the scene starter to the type registry in one call.
 */
#include "game/startup/boot/RegisterBoot.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/boot/ViewBoot.h"

namespace sprout {

void RegisterBoot(TypeRegistry& types) {
  types.Add<BeginStaticPanel, ViewBoot>();
}

}  // namespace sprout
