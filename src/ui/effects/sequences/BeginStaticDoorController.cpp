#include "ui/effects/sequences/BeginStaticDoorController.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void BeginStaticDoorController::ResetClosedState() {
  NotBuilt();
}

void BeginStaticDoorController::PlayOpen(Callback<>) {
  NotBuilt();
}

}  // namespace sprout
