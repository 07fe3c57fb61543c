#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

struct RofQuestsRow;
class QuestCycleControl;
class QuestRuntimeUpdater;

// Runs the quests and keeps their variables, all of them in the account's game document. Once a frame, when something
// has changed, a check pass moves every live quest one step.
class QuestManager : public MgrBase<QuestManager> {
 public:
  QuestManager();
  ~QuestManager() override;

  // --- Quest variables. None of these saves; the next check pass does.

  // In the permanent table, or with `isDaily` in the one of the day.
  void SetQuestVar(const std::string& key, int value, bool isDaily);
  // A missing key starts at 0.
  void OverlyQuestVar(const std::string& key, int delta, bool isDaily);
  // From the day's table first, then the permanent one; -1 when neither has it.
  int GetQuestVar(const std::string& key);

  // --- Quests.

  // Binds the saved quests, builds the random pools and resumes the transitions that a quit cut off.
  void RebindData();
  // Accepts the system quests that have become available, and unless `onlySystem` draws the others that are due.
  void RefreshCheckQuests(bool onlySystem);
  // The same full refresh, once a quest day or a time slice has begun since the last draw, or every daily quest has
  // run out within the day with none finished: a game may stay open for days, and the home asks for it whenever the
  // player is back there. A daily or urgent quest whose time has run out is live until a check pass fails it, and the
  // draw leaves out every live one; so while one waits for that, the refresh comes at the end of the next pass,
  // wherever the player is by then.
  void RefreshCheckQuestsIfNewSlice();
  // When the row's prerequisites and start conditions hold; with `isSample` a prerequisite still to be claimed counts.
  bool TryAcceptQuest(int questId, bool isSample);
  // Without any check.
  void ForceAcceptQuest(int questId);
  // Queues it; the mark is left alone.
  void ForceAcceptQuest(const RofQuestsRow& row);
  // With `isSample`, a quest whose reward is still to be taken counts as well.
  bool HasCompleteQuest(int questId, bool isSample);
  // Claims the reward of a Completed quest. Any other quest, or one whose transition is still under way, is left alone.
  Task<> SubmitQuest(std::shared_ptr<QuestRuntimeData> quest, SubmitContent submitContent);
  // The live quests of that type; with None, those of every type: system, then urgent, then cyclic.
  std::vector<std::shared_ptr<QuestRuntimeData>> GetQuestRuntimeDataArray(QuestType type);
  // Null when the quest is not live.
  std::shared_ptr<QuestRuntimeData> FindQuest(int questId);
  // Ends once a check pass leaves that quest in `target` or a later state.
  Task<> WaitForQuestState(int questId, QuestState target);

  // Whether a row's prerequisites and start conditions hold.
  bool HasConditionStart(const RofQuestsRow& row, bool isSample);

  // Marks the game document to be written.
  void SaveData();
  void ChangeMark(int n) { _updateMark += n; }
  int UpdateMark() const { return _updateMark; }
  bool HasRunning() const { return _hasRunning; }

  // The account's quest record; null before an account is loaded. Taken afresh at every use, since a login replaces
  // the documents.
  static QuestsPackage* Package();

  // Run after each check pass and each claim.
  std::function<void()> OnUpdateQuest;

  // --- The machinery, open for the updater, the cycle control and tests.

  // One check pass. Run by the frame update; awaited only by tests.
  Task<> CheckAllQuests();
  // Moves the queued quests into their maps.
  void FlushPendingQuestAppends();
  // Removes the Finished and Failed quests and counts the Finished ones. Answers whether any went.
  bool CleanQuestRuntimeData();
  // What the frame update does.
  void OnUpdate();

  QuestRuntimeUpdater& Updater() { return *_updater; }
  QuestCycleControl& CycleControl() { return *_cycleControl; }

 protected:
  void OnCreateMge() override;

 private:
  struct QuestWaiter {
    int QuestId = 0;
    QuestState TargetState = QuestState::Locked;
    CompletionSource<> Source;
  };

  bool AppendQuest(const std::shared_ptr<QuestRuntimeData>& quest);
  void LogCompleteQuest(int id);
  void ResolveWaiters(const QuestRuntimeData& quest);
  Task<> RecoverMap(QuestType type);
  void RecoverInterruptedTransitions();
  // A live daily or urgent quest that the next check pass will fail.
  bool HasRunOutCycleQuest();

  std::unique_ptr<QuestCycleControl> _cycleControl;
  std::unique_ptr<QuestRuntimeUpdater> _updater;
  bool _hasRunning = false;
  int _updateMark = 0;
  bool _refreshAfterPass = false;
  std::vector<std::shared_ptr<QuestWaiter>> _waiters;
};

}  // namespace sprout
