#include "home/panels/ChartAnimationController.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void ChartAnimationController::PlayChartAnimation() {
  NotBuilt();
}

}  // namespace sprout
