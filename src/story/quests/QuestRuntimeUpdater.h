#pragma once

#include <memory>

#include "engine/flow/Task.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

class QuestManager;

// Moves one live quest through its states. Each transition is saved before its actions run and again once they are
// done, so that one cut off by a quit can be taken up at the next start.
class QuestRuntimeUpdater {
 public:
  explicit QuestRuntimeUpdater(QuestManager& controller) : _controller(&controller) {}

  // One step of the quest's state machine. A quest whose transition is still under way is left to it.
  Task<> CheckQuest(std::shared_ptr<QuestRuntimeData> quest);
  // Whether CheckQuest moves the quest at all: it has a row, and no transition is under way.
  static bool IsSteppable(const QuestRuntimeData& quest);
  // Whether its next step fails it: its time has run out while it was Active.
  static bool IsDueToFail(const QuestRuntimeData& quest);
  Task<> ChangeState(std::shared_ptr<QuestRuntimeData> quest, QuestState target, bool isRecovery);
  // Ends a transition: no pending target, an empty context, the document marked.
  void FinishTransition(QuestRuntimeData& quest);
  // Ends a transition whose actions had run before a quit: sets the state and does what follows the actions.
  void FinishTransition(const std::shared_ptr<QuestRuntimeData>& quest, QuestState target);
  // Recomputes the progress; true when the conditions are met.
  bool CheckConditions(QuestRuntimeData& quest);

  // Accepts the follow-ups of the quest's row at once.
  void TryTriggerNextQuest(const QuestRuntimeData& quest);
  void GrantRewards(const QuestRuntimeData& quest);

 private:
  QuestManager* _controller;
};

}  // namespace sprout
