#include "framework/utility/RegisterUtility.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/utility/DebugLogTrigger.h"
#include "framework/utility/ShowFpsInfo.h"

namespace sprout {

void RegisterUtility(TypeRegistry& types) {
  types.Add<DebugLogTrigger, ShowFpsInfo>();
}

}  // namespace sprout
