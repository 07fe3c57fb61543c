/*
 * Plays the closing steps of the blue line, one per call, each passing on the step that follows
 * it: 100 leads to 110, 110 to 120 and 120 to 130. HandOn then wakes the red and chapter four
 * flows.
 */
#include "story/intro/InitStoryBlueFlowController.h"

#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryRedFlowController.h"

namespace sprout {

using Step = InitStoryBlueStep;

Task<> InitStoryBlueFlowController::PlayClosingStepAsync(Step step) {
  switch (step) {
    case Step::ResultPending:
      SetBlueStep(Step::BlueTipDone);
      // No story plays in this case, so it asks for the next pass itself.
      RequestAdvance();
      break;
    case Step::BlueTipDone:
      co_await PlayOptionalStoryStepAsync(std::string(RedHintStoryTag), int(Step::RedHintDone));
      break;
    case Step::RedHintDone:
      co_await PlayStoryStepAsync(std::string(FinalStoryTag), int(Step::FinalStoryDone));
      break;
    default:
      break;
  }
}

void InitStoryBlueFlowController::HandOn() {
  InitStoryRedFlowController::OnHomePanelFocus();
  InitStoryChapter4FlowController::RequestAdvance();
}

}  // namespace sprout
