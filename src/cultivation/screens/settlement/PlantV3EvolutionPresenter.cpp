#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"

#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

void PlantV3EvolutionPresenter::Init(Ref<PlantV3FinalPresentationTip>, Ref<Button>, Ref<Camera>,
                                     const PlantV3AnimBridge*, Ref<Component>, std::function<void()>,
                                     std::function<void()>) {
  NotBuilt();
}
Task<> PlantV3EvolutionPresenter::PlayFinalFlowAsync(std::shared_ptr<UserCultivateData>) {
  NotBuilt();
  co_return;
}
Task<> PlantV3EvolutionPresenter::PlayFinalResultFlowAsync(std::shared_ptr<UserCultivateData>) {
  NotBuilt();
  co_return;
}
void PlantV3EvolutionPresenter::RestoreFinalState(std::shared_ptr<UserCultivateData>) {
  NotBuilt();
}
void PlantV3EvolutionPresenter::ResetViewState() {
  NotBuilt();
}
void PlantV3EvolutionPresenter::HandleApplicationFocusChanged(bool) {
  NotBuilt();
}
void PlantV3EvolutionPresenter::HandleApplicationPauseChanged(bool) {
  NotBuilt();
}
bool PlantV3EvolutionPresenter::HasEvolutionResult(const UserCultivateData*) {
  NotBuilt();
  return false;
}
bool PlantV3EvolutionPresenter::IsFullyEvolved(const UserCultivateData*) {
  NotBuilt();
  return false;
}
bool PlantV3EvolutionPresenter::HasClaimedEvolutionShareReward(const UserCultivateData*) {
  NotBuilt();
  return false;
}
bool PlantV3EvolutionPresenter::ShouldPlayCultivateLoading(const UserCultivateData*) {
  NotBuilt();
  return false;
}
void PlantV3EvolutionPresenter::HideEvolutionInfo() {
  NotBuilt();
}
void PlantV3EvolutionPresenter::HideEvolutionShareButton() {
  NotBuilt();
}
void PlantV3EvolutionPresenter::ShowEvolutionShareButton(std::shared_ptr<UserCultivateData>) {
  NotBuilt();
}
void PlantV3EvolutionPresenter::PrepareEvolutionShareCapture() {
  NotBuilt();
}
void PlantV3EvolutionPresenter::RestoreEvolutionShareCapture() {
  NotBuilt();
}
void PlantV3EvolutionPresenter::ResetPendingEvolutionShareState(bool) {
  NotBuilt();
}
bool PlantV3EvolutionPresenter::TryBuildFinalResultContent(const UserCultivateData*,
                                                           PlantV3FinalPresentationConfig::Content&) const {
  NotBuilt();
  return false;
}
PlantV3EvolutionPresenter::FinalResultInfo PlantV3EvolutionPresenter::ShowFinalResultInfo(const UserCultivateData*) {
  NotBuilt();
  return {};
}

}  // namespace sprout
