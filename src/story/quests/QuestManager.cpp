#include "story/quests/QuestManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void QuestManager::RefreshCheckQuests(bool /*onlySystem*/) {
  NotBuilt();
}

void QuestManager::SetQuestVar(const std::string& /*key*/, int /*value*/, bool /*isDaily*/) {
  NotBuilt();
}

int QuestManager::GetQuestVar(const std::string& /*key*/) {
  NotBuilt();
  return -1;
}

bool QuestManager::HasCompleteQuest(int /*questId*/, bool /*isSample*/) {
  NotBuilt();
  return false;
}

std::vector<std::shared_ptr<QuestRuntimeData>> QuestManager::GetQuestRuntimeDataArray(QuestType) {
  NotBuilt();
  return {};
}

}  // namespace sprout
