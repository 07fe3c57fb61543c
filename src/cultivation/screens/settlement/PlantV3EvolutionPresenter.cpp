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

}  // namespace sprout
