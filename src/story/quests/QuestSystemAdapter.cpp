#include "story/quests/QuestSystemAdapter.h"

#include "engine/core/NotBuilt.h"
#include "home/economy/GameRewardExtensions.h"

namespace sprout {

void QuestSystemAdapter::Init() {
  RewardTokenUtil::RegisterFrom<GameRewardExtensions>();
  NotBuilt();
}

}  // namespace sprout
