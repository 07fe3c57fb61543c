#include "story/quests/QuestSystemAdapter.h"

#include "home/economy/GameRewardExtensions.h"
#include "story/quests/QuestExtensions.h"
#include "story/quests/QuestManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

void QuestSystemAdapter::Init() {
  QuestActionExecutor::RegisterActionFrom<QuestActionExtensions>();
  QuestActionExecutor::RegisterConditionFrom<QuestConditionExtensions>();
  QuestKeywordResolver::RegisterFrom<QuestKeywordExtensions>();
  RewardTokenUtil::RegisterFrom<GameRewardExtensions>();
  QuestManager& manager = *QuestManager::Instance();
  manager.OnUpdateQuest = [] { EventManager::Instance()->SendEvent(GameEventCode::Quest_OnUpdate); };
  // Last: binding resumes the transitions that a quit cut off, and those need every handler above.
  manager.RebindData();
}

}  // namespace sprout
