#include "institute/expo/ExpoEntryFlowService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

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

void ExpoEntryFlowService::ConfirmPendingExpoEntry() {
  NotBuilt();
}

void ExpoEntryFlowService::DeclinePendingExpoEntry() {
  NotBuilt();
}

}  // namespace sprout
