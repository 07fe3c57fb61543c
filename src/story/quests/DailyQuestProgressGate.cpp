/*
 * Adds to and resets the daily counters held by QuestManager, asking ResearchInstituteMgr about
 * the unlock before adding.
 */
#include "story/quests/DailyQuestProgressGate.h"

#include <string>

#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestManager.h"

namespace sprout {

bool DailyQuestProgressGate::CanRecord() {
  return ResearchInstituteMgr::Instance()->IsDailyQuestUnlocked();
}

void DailyQuestProgressGate::Overly(std::string_view key, int delta) {
  if (!CanRecord()) return;
  QuestManager::Instance()->OverlyQuestVar(std::string(key), delta, true);
}

void DailyQuestProgressGate::ClearAllProgress() {
  // Only listed keys are reset, so a new counter must join DailyProgressKeys as well.
  for (const std::string_view key : DailyProgressKeys)
    QuestManager::Instance()->SetQuestVar(std::string(key), 0, true);
}

}  // namespace sprout
