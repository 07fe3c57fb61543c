#include "institute/expo/ExpoEntryFlowService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void ExpoEntryFlowService::ConfirmPendingExpoEntry() {
  NotBuilt();
}

void ExpoEntryFlowService::DeclinePendingExpoEntry() {
  NotBuilt();
}

bool ExpoEntryFlowService::HasPendingExpoEntryFlow() {
  NotBuilt();
  return false;
}

Task<bool> ExpoEntryFlowService::PlayPrepareStoryAsync() {
  NotBuilt();
  co_return false;
}

Task<bool> ExpoEntryFlowService::PlayEntryConfirmAsync() {
  NotBuilt();
  co_return false;
}

}  // namespace sprout
