#include "framework/RegisterFramework.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/singletons/DontDestroy.h"

namespace sprout {

void RegisterFramework(TypeRegistry& types) {
  types.Add<DontDestroy>();
}

}  // namespace sprout
