#include "home/unlock/RegisterUnlock.h"

#include "engine/fields/TypeRegistry.h"
#include "home/unlock/ButtonUnlockConfig.h"

namespace sprout {

void RegisterUnlock(TypeRegistry& types) {
  types.Add<ButtonUnlockConfig>();
}

}  // namespace sprout
