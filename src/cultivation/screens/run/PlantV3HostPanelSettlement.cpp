#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

Task<bool> PlantV3HostPanel::PlayProtocolSettlementTransitionAsync(int) {
  NotBuilt();
  co_return false;
}

Task<> PlantV3HostPanel::PlaySettlementFinalFlowAsync(std::optional<PlantV3Data>, std::optional<PlantV3Data>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::RestoreSettlementForRecoveryAsync() {
  NotBuilt();
  co_return;
}

void PlantV3HostPanel::SavePlantToCollectionFromSettlement() {
  NotBuilt();
}

void PlantV3HostPanel::ResetRatingFxState() {
  NotBuilt();
}

}  // namespace sprout
