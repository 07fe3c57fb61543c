#include "story/intro/InitStoryChapter4FlowController.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Task<> InitStoryChapter4FlowController::PlayStartCgAsync() {
  NotBuilt();
  co_return;
}

}  // namespace sprout
