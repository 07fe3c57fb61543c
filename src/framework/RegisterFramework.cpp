#include "framework/RegisterFramework.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/singletons/DontDestroy.h"
#include "framework/utility/RegisterUtility.h"

namespace sprout {

void RegisterFramework(TypeRegistry& types) {
  types.Add<DontDestroy>();
  RegisterUtility(types);
}

}  // namespace sprout
