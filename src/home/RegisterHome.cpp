#include "home/RegisterHome.h"

#include "home/hub/RegisterHub.h"
#include "home/panels/RegisterHomePanels.h"
#include "home/unlock/RegisterUnlock.h"

namespace sprout {

void RegisterHome(TypeRegistry& types) {
  RegisterHub(types);
  RegisterHomePanels(types);
  RegisterUnlock(types);
}

}  // namespace sprout
