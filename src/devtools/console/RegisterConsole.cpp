/*
 * Adds the developer console's component type to the registry it is given.
 */
#include "devtools/console/RegisterConsole.h"

#include "devtools/console/GMConsole.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterConsole(TypeRegistry& types) {
  types.Add<GMConsole>();
}

}  // namespace sprout
