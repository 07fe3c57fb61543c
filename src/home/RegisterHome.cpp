#include "home/RegisterHome.h"

#include "home/unlock/RegisterUnlock.h"

namespace sprout {

void RegisterHome(TypeRegistry& types) {
  RegisterUnlock(types);
}

}  // namespace sprout
