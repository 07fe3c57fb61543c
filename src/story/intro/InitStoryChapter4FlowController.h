#pragma once

#include "engine/flow/Task.h"

namespace sprout {

// Plays the opening cutscene, and the story that follows the introduction.
class InitStoryChapter4FlowController {
 public:
  // Sets HasPlayedCG once it has been watched.
  static Task<> PlayStartCgAsync();
};

}  // namespace sprout
