#include "institute/expo/ExpoEntryFlowService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void ExpoEntryFlowService::ConfirmPendingExpoEntry() {
  NotBuilt();
}

void ExpoEntryFlowService::DeclinePendingExpoEntry() {
  NotBuilt();
}

}  // namespace sprout
