#include "devtools/nimbo/NimboQuickStartSample.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void NimboQuickStartSample::OnEnable() {
  NotBuilt();
}

void NimboQuickStartSample::OnDisable() {}

void NimboQuickStartSample::Start() {}

}  // namespace sprout
