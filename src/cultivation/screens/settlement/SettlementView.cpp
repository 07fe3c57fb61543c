#include "cultivation/screens/settlement/SettlementView.h"

#include "engine/core/NotBuilt.h"
#include "engine/scene/Node.h"

namespace sprout {

void SettlementView::Init(std::shared_ptr<V3CardAnimHelper>, ConfigGetter) {
  NotBuilt();
}

void SettlementView::SetActive(bool active) {
  GetNode().SetActive(active);
}

void SettlementView::SetActionInteractable(bool) {
  NotBuilt();
}

void SettlementView::SetCollectionInteractable(bool) {
  NotBuilt();
}

void SettlementView::SetCollectionActive(bool) {
  NotBuilt();
}

bool SettlementView::ShouldShowSettlementCards(const PlantV3RunData* runData) {
  if (!runData) return false;
  const bool settled =
      runData->CurrentPhase == PlantV3Phase::Settlement || runData->CurrentPhase == PlantV3Phase::Submit;
  return settled && runData->HasProtocolCompleted();
}

bool SettlementView::ShouldUseAbbreviatedSummary(const PlantV3RunData*) const {
  NotBuilt();
  return false;
}

Task<> SettlementView::EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData>, bool) {
  NotBuilt();
  co_return;
}

bool SettlementView::HasCardsReady() const {
  NotBuilt();
  return false;
}

Task<bool> SettlementView::TryTransferProtocolCardsAsync(std::shared_ptr<ProtocolResult>,
                                                         std::vector<Ref<CardMotionTarget>>, float,
                                                         std::function<bool()>, std::function<void()>, bool) {
  NotBuilt();
  co_return false;
}

Task<> SettlementView::PlayCardResolveFlowAsync(std::shared_ptr<PlantV3RunData>, CardResolveCallback, CardResolveGate) {
  NotBuilt();
  co_return;
}

Task<> SettlementView::ShowFinalSummaryAsync(std::shared_ptr<PlantV3RunData>, bool) {
  NotBuilt();
  co_return;
}

Vec2 SettlementView::GetSourceScreenPosition(int) const {
  NotBuilt();
  return {};
}

Ref<Label> SettlementView::GetFinalScoreText() const {
  NotBuilt();
  return nullptr;
}

Ref<Node> SettlementView::GetAfkAssessmentTarget() const {
  NotBuilt();
  return nullptr;
}

Ref<Node> SettlementView::TotalRoot() const {
  NotBuilt();
  return nullptr;
}

void SettlementView::ResetCards() {
  NotBuilt();
}

void SettlementView::ResetSummaryState() {
  _hasFinalSummaryShown = false;
  NotBuilt();
}

void SettlementView::ResetViewState() {
  _hasFinalSummaryShown = false;
  NotBuilt();
}

void SettlementView::RestoreFinalSummaryImmediate(std::shared_ptr<PlantV3RunData>) {
  NotBuilt();
}

}  // namespace sprout
