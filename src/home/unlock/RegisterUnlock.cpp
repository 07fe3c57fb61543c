/*
 * Adds the gating configuration and the button controller to the type registry that the caller
 * passes in.
 */
#include "home/unlock/RegisterUnlock.h"

#include "engine/fields/TypeRegistry.h"
#include "home/unlock/ButtonUnlockConfig.h"
#include "home/unlock/ButtonUnlockController.h"

namespace sprout {

void RegisterUnlock(TypeRegistry& types) {
  types.Add<ButtonUnlockConfig, ButtonUnlockController>();
}

}  // namespace sprout
