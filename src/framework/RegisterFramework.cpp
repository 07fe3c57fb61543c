/*
 * Adds DontDestroy to the registry directly, then passes the same registry to the registration
 * calls of the pools, settings and utility folders.
 */
#include "framework/RegisterFramework.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/pools/RegisterPools.h"
#include "framework/settings/RegisterSettings.h"
#include "framework/singletons/DontDestroy.h"
#include "framework/utility/RegisterUtility.h"

namespace sprout {

void RegisterFramework(TypeRegistry& types) {
  types.Add<DontDestroy>();
  RegisterPools(types);
  RegisterSettings(types);
  RegisterUtility(types);
}

}  // namespace sprout
