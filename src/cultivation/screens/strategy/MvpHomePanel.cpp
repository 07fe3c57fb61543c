#include "cultivation/screens/strategy/MvpHomePanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void MvpHomePanel::ApplyInitStoryGreenRestriction() {
  NotBuilt();
}

void MvpHomePanel::ApplyInitStoryBlueRestriction() {
  NotBuilt();
}

void MvpHomePanel::ApplyInitStoryRedRestriction() {
  NotBuilt();
}

void MvpHomePanel::ResetInitStoryStrategyLimit() {
  NotBuilt();
}

bool MvpHomePanel::IsTransitioningToAnim() {
  NotBuilt();
  return false;
}

void MvpHomePanel::SetTransitioningToAnim(bool) {
  NotBuilt();
}

}  // namespace sprout
