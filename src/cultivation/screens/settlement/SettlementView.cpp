#include "cultivation/screens/settlement/SettlementView.h"

#include "engine/core/NotBuilt.h"
#include "engine/scene/Node.h"

namespace sprout {

FinalScorePearlColorGroup FinalScorePearlColorGroup::Lerp(const FinalScorePearlColorGroup& a,
                                                          const FinalScorePearlColorGroup&, float) {
  NotBuilt();
  return a;
}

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
PlantV3ConfigData SettlementView::GetConfig() const {
  NotBuilt();
  return {};
}

bool SettlementView::ShouldShowSettlementCards(const PlantV3RunData* runData) {
  if (!runData) return false;
  const bool settled =
      runData->CurrentPhase == PlantV3Phase::Settlement || runData->CurrentPhase == PlantV3Phase::Submit;
  return settled && runData->HasProtocolCompleted();
}

const std::vector<PlantV3Card>* SettlementView::GetSettlementCards(const ProtocolResult*) {
  NotBuilt();
  return nullptr;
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
                                                         std::function<bool()>, std::function<Task<>()>, bool) {
  NotBuilt();
  co_return false;
}
Task<> SettlementView::PlayCardResolveFlowAsync(std::shared_ptr<PlantV3RunData>, CardResolveCallback, CardResolveGate) {
  NotBuilt();
  co_return;
}
Vec2 SettlementView::GetSourceScreenPosition(int) const {
  NotBuilt();
  return {};
}
Ref<Node> SettlementView::GetAfkAssessmentTarget() const {
  NotBuilt();
  return nullptr;
}
void SettlementView::ResetCards() {
  NotBuilt();
}
void SettlementView::ResetViewState() {
  _hasFinalSummaryShown = false;
  NotBuilt();
}

Task<> SettlementView::ShowFinalSummaryAsync(std::shared_ptr<PlantV3RunData>, bool) {
  NotBuilt();
  co_return;
}
bool SettlementView::ShouldUseAbbreviatedSummary(const PlantV3RunData*) {
  NotBuilt();
  return false;
}
bool SettlementView::IsFailedSettlement(const PlantV3RunData*) {
  NotBuilt();
  return false;
}
float SettlementView::GetFinalScoreDisplayValue(const PlantV3RunData& runData) {
  return runData.SettlementDisplayFinalScore;
}
float SettlementView::GetSettlementTotalMultiplier(const PlantV3RunData*) {
  NotBuilt();
  return 1;
}
float SettlementView::GetFinalScorePresentation01(float) const {
  NotBuilt();
  return 0;
}
float SettlementView::GetFinalScoreNumberAnimDuration(float) const {
  NotBuilt();
  return 0;
}
float SettlementView::GetFinalScoreFontSize(float) const {
  NotBuilt();
  return 0;
}
FinalScorePearlColorGroup SettlementView::GetFinalScoreColorGroup(float) const {
  NotBuilt();
  return {};
}
Task<> SettlementView::PlayFinalScoreSummaryAsync(std::shared_ptr<PlantV3RunData>, float, bool) {
  NotBuilt();
  co_return;
}
void SettlementView::PlayFinalScoreRevealFeedback(float) {
  NotBuilt();
}
Vec2 SettlementView::GetFinalScoreSourceScreenPosition() const {
  NotBuilt();
  return {};
}
void SettlementView::DispatchFinalScoreRewards(const PlantV3RunData*) const {
  NotBuilt();
}
void SettlementView::DispatchFinalScoreSkillTexts(const PlantV3RunData*) const {
  NotBuilt();
}
void SettlementView::RestoreFinalSummaryImmediate(std::shared_ptr<PlantV3RunData>) {
  NotBuilt();
}
void SettlementView::ResetSummaryState() {
  _hasFinalSummaryShown = false;
  NotBuilt();
}
Ref<Label> SettlementView::GetFinalScoreText() {
  NotBuilt();
  return nullptr;
}
Ref<Label> SettlementView::GetFinalScoreText() const {
  NotBuilt();
  return nullptr;
}
void SettlementView::OnDestroy() {}

}  // namespace sprout
