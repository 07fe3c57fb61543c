#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

Task<> PlantV3HostPanel::PlayPreviewPlantTransitionAsync(PlantV3Data) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::PlayPhase2MultiplierFeedbackIfNeeded(float, float) {
  NotBuilt();
  co_return;
}

void PlantV3HostPanel::TryUpdatePlantGrowthSizeAudioBaseline() {
  NotBuilt();
}

}  // namespace sprout
