#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

Task<> PlantV3HostPanel::TryRunEnterProtocolWithFeedbackAsync(ProtocolType, Ref<Node>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::PlayProtocolEntryButtonFeedbackAsync(Ref<Node>) {
  NotBuilt();
  co_return;
}

void PlantV3HostPanel::TryRunEnterProtocol(ProtocolType) {
  NotBuilt();
}

float PlantV3HostPanel::GetDisplayedTotalMultiplier(const PlantV3RunData* runData) const {
  NotBuilt();
  return runData ? runData->TotalMultiplier() : 1;
}

float PlantV3HostPanel::GetDisplayedProtocolMultiplier(const PlantV3RunData* runData) const {
  NotBuilt();
  return runData ? runData->ProtocolMultiplier : 1;
}

int PlantV3HostPanel::GetDisplayedTotalScorePreview(const PlantV3RunData*, float) const {
  NotBuilt();
  return 0;
}

std::string PlantV3HostPanel::FormatRuntimeMultiplierText(float) {
  NotBuilt();
  return {};
}

Task<> PlantV3HostPanel::ShowExtremeGuessFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::ShowNaturalInspectFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::ShowNaturalPredictionFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::ShowPrecisionHitFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::ShowPrecisionStandFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

Task<> PlantV3HostPanel::ShowProtocolResultHudIfNeeded(std::shared_ptr<ProtocolResult>) {
  NotBuilt();
  co_return;
}

void PlantV3HostPanel::PlayProtocolRootShake(float, float) {
  NotBuilt();
}

}  // namespace sprout
