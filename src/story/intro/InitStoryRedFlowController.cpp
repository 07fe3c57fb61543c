/*
 * Supplies the closing stories of the red flow and passes control to the blue and chapter 4 flows
 * through their home focus hooks.
 */
#include "story/intro/InitStoryRedFlowController.h"

#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryChapter4FlowController.h"

namespace sprout {

using Step = InitStoryRedStep;

// Each case plays the story that follows `step` and names the step it leads to: at ResultPending
// (100) it plays C3_Cost towards CostStoryDone (110). Other steps play nothing.
Task<> InitStoryRedFlowController::PlayClosingStepAsync(Step step) {
  switch (step) {
    case Step::ResultPending:
      co_await PlayOptionalStoryStepAsync(std::string(CostStoryTag), int(Step::CostStoryDone));
      break;
    case Step::CostStoryDone:
      co_await PlayOptionalStoryStepAsync(std::string(OtherShopStoryTag), int(Step::OtherShopDone));
      break;
    case Step::OtherShopDone:
      co_await PlayOptionalStoryStepAsync(std::string(EndStoryTag), int(Step::FinalStoryDone));
      break;
    default:
      break;
  }
}

void InitStoryRedFlowController::HandOn() {
  InitStoryBlueFlowController::OnHomePanelFocus();
  InitStoryChapter4FlowController::OnHomePanelFocus();
}

}  // namespace sprout
