#include "story/quests/QuestSystemAdapter.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void QuestSystemAdapter::Init() {
  NotBuilt();
}

}  // namespace sprout
