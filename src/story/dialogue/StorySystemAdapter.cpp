#include "story/dialogue/StorySystemAdapter.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void StorySystemAdapter::InitializeStorySystem() {
  NotBuilt();
}

}  // namespace sprout
