#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

// Runs the quests and keeps their variables.
class QuestManager : public MgrBase<QuestManager> {
 public:
  // Accepts the system quests that have become available, and unless `onlySystem` draws the others that are due.
  void RefreshCheckQuests(bool onlySystem);
  // In the permanent table, or with `isDaily` in the one of the day. It does not save.
  void SetQuestVar(const std::string& key, int value, bool isDaily);
  // From the day's table first, then the permanent one; -1 when neither has it.
  int GetQuestVar(const std::string& key);
  // With `isSample`, a quest whose reward is still to be taken counts as well.
  bool HasCompleteQuest(int questId, bool isSample);
  // The live quests of that type; with None, those of every type: system, then urgent, then cyclic.
  std::vector<std::shared_ptr<QuestRuntimeData>> GetQuestRuntimeDataArray(QuestType type);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
