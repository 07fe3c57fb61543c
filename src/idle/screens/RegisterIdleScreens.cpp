/*
 * Adds the idle screens' component types to the registry it is given; another such type needs its
 * own Add line here.
 */
#include "idle/screens/RegisterIdleScreens.h"

#include "engine/fields/TypeRegistry.h"
#include "idle/screens/AFKAnimSwitchController.h"
#include "idle/screens/AFKMainPanel.h"
#include "idle/screens/AFKMaskPanel.h"
#include "idle/screens/OfflineAwardPanel.h"

namespace sprout {

void RegisterIdleScreens(TypeRegistry& types) {
  types.Add<AFKAnimSwitchController>();
  types.Add<AFKMainPanel>();
  types.Add<AFKMaskPanel>();
  types.Add<OfflineAwardPanel>();
}

}  // namespace sprout
