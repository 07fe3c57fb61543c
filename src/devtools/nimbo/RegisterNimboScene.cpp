/*
 * Adds the nimbo quick start sample to the type registry that it is given.
 */
#include "devtools/nimbo/RegisterNimboScene.h"

#include "devtools/nimbo/NimboQuickStartSample.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterNimboScene(TypeRegistry& types) {
  types.Add<NimboQuickStartSample>();
}

}  // namespace sprout
