#include "story/quests/QuestManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void QuestManager::RefreshCheckQuests(bool /*onlySystem*/) {
  NotBuilt();
}

}  // namespace sprout
