#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "story/quests/ExecutionContext.h"

namespace sprout {

// The order matters: a quest has reached every state up to its own.
enum class QuestState { Locked, Start, Active, Completed, Finished, Failed };
ENUM_NAMES(QuestState, Locked, Start, Active, Completed, Finished, Failed)

// None stands for every type, and only in queries.
enum class QuestType { None, System, Cyclic, Urgent };
ENUM_NAMES(QuestType, None, System, Cyclic, Urgent)

struct RofQuestsRow;

// How a quest was claimed: whether its reward flies on the screen, and from where.
struct SubmitContent {
  bool IsShowEffect = false;
  // A screen point.
  Vec2 ShowPosition{0, 0};
};

// One live quest. Its definition is the row of the quest table with the same id.
struct QuestRuntimeData {
  // For the reader of saves.
  QuestRuntimeData() = default;
  QuestRuntimeData(const RofQuestsRow& row, QuestState state);
  // With `hours` of 1 or more the quest expires that long after now.
  QuestRuntimeData(int id, QuestState state, int hours);

  // Null when the table has no such row.
  const RofQuestsRow* QuestRow() const;
  // Only a quest with a timer expires.
  bool HasExpired() const;
  bool IsAutoComplete() const;
  // The row's action texts with their keywords expanded; empty without a row.
  std::string StartActionRow() const;
  std::string ConditionsRow() const;
  std::string CompleteActionRow() const;
  std::string RewardActionRow() const;

  // The last claim, or one with no fly-in.
  sprout::SubmitContent SubmitContent() const { return SC.value_or(sprout::SubmitContent{}); }

  int ID = 0;
  QuestState State = QuestState::Locked;
  // Null for a quest that never expires.
  std::shared_ptr<OfflineTimeHandler> ExpirationTimer;
  float Progress = 0;
  // The state that a transition under way is heading for, or -1.
  int PendingTargetState = -1;
  bool ActionCompleted = false;
  std::shared_ptr<ExecutionContext> ActionContext = std::make_shared<ExecutionContext>();
  // The last claim, if any. Not saved.
  std::optional<sprout::SubmitContent> SC;

  FIELDS(QuestRuntimeData, ID, State, ExpirationTimer, Progress, PendingTargetState, ActionCompleted,
         (ActionContext, QJsonNotNull))
};

// A slice of a quest day, which is written as yyyymmdd.
struct CycleSliceMark {
  int AnchorDayId = 0;
  int SliceIndex = 0;

  FIELDS(CycleSliceMark, AnchorDayId, SliceIndex)
};

// The player's quests and quest variables. What is called cyclic is cleared with each new quest day.
struct QuestsPackage {
  using QuestMap = LiteDictionary<int, std::shared_ptr<QuestRuntimeData>>;

  // Accepted, and not yet in their maps: a queue.
  std::deque<std::shared_ptr<QuestRuntimeData>> AppendQuestIds;
  QuestMap SystemQuests;
  QuestMap CyclicQuests;
  QuestMap UrgentQuests;
  // How often each quest has been finished.
  LiteDictionary<int, int> HistoryCompleteQuestIds;
  LiteDictionary<int, int> HistoryCyclicCompleteQuestIds;
  LiteDictionary<std::string, int> QuestVars;
  LiteDictionary<std::string, int> CyclicQuestVars;
  // When quests of each type were last drawn.
  LiteDictionary<int, CycleSliceMark> LastSliceByType;

  // One table only: a missing key reads 0 in the daily table and -1 in the permanent one.
  int GetQuestVar(const std::string& key, bool isDaily) const;

  FIELDS(QuestsPackage, AppendQuestIds, SystemQuests, CyclicQuests, UrgentQuests, HistoryCompleteQuestIds,
         HistoryCyclicCompleteQuestIds, QuestVars, CyclicQuestVars, LastSliceByType)
};

}  // namespace sprout
