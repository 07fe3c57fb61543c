#include "cultivation/screens/strategy/MvpHomePanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool MvpHomePanel::IsEnterAnimating() const {
  NotBuilt();
  return false;
}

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

}  // namespace sprout
