/*
 * Takes a quest from Start through Active and Completed to Finished, or from Active to Failed.
 * CheckQuest chooses the step, and ChangeState records the target, runs the step's action and
 * closes with FinishTransition. While the target is recorded, passes and claims leave the quest
 * alone, and after a quit it tells the recovery what was cut off. Each completed change raises the
 * manager's mark, so another pass looks at the new state.
 */
#include "story/quests/QuestRuntimeUpdater.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofRows.h"
#include "framework/text/StringUtils.h"
#include "home/economy/RewardTokenUtil.h"
#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestRows.h"

namespace sprout {

bool QuestRuntimeUpdater::IsSteppable(const QuestRuntimeData& quest) {
  // A transition under way belongs to whoever started it, or to the recovery.
  return quest.QuestRow() && quest.PendingTargetState < 0;
}

// Only an Active quest can run out; a Completed one keeps its reward open even after its time has
// passed.
bool QuestRuntimeUpdater::IsDueToFail(const QuestRuntimeData& quest) {
  return IsSteppable(quest) && quest.State == QuestState::Active && quest.HasExpired();
}

Task<> QuestRuntimeUpdater::CheckQuest(std::shared_ptr<QuestRuntimeData> quest) {
  if (!quest || !IsSteppable(*quest)) co_return;
  switch (quest->State) {
    case QuestState::Start:
      co_await ChangeState(quest, QuestState::Active, false);
      break;
    case QuestState::Active:
      // Time is tested before the conditions, so a quest that has run out fails even if its
      // conditions hold by now.
      if (IsDueToFail(*quest)) {
        co_await ChangeState(quest, QuestState::Failed, false);
      } else if (CheckConditions(*quest)) {
        co_await ChangeState(quest, QuestState::Completed, false);
      }
      break;
    case QuestState::Completed:
      // Without automatic completion the quest stays Completed until SubmitQuest is called from
      // elsewhere.
      if (quest->IsAutoComplete()) co_await _controller->SubmitQuest(quest, SubmitContent());
      break;
    default:
      break;
  }
}

Task<> QuestRuntimeUpdater::ChangeState(std::shared_ptr<QuestRuntimeData> quest, QuestState target, bool isRecovery) {
  const QuestState from = quest->State;
  // The completion actions run after the state is set, so a quit inside them leaves the quest Completed with that
  // target pending: the recovery runs them again with the saved context.
  const bool resumesCompletion =
      isRecovery && from == QuestState::Completed && target == QuestState::Completed && !quest->ActionCompleted;
  if (from == target && !resumesCompletion) {
    // Nothing is left to do of a transition that reached its state; the recovery clears it, so that passes and claims
    // may take the quest up again.
    if (isRecovery) FinishTransition(*quest);
    co_return;
  }
  Log::Info("任务状态切换： 【id: {0}】 {1} -> {2}{3}", quest->ID, EnumName(from), EnumName(target),
            isRecovery ? " (恢复)" : "");
  // The target is recorded and saved before the action starts, so that a quit in the middle can be
  // noticed. A recovery skips this, because clearing the context would lose what the interrupted
  // action had saved in it.
  if (!isRecovery) {
    quest->ActionCompleted = false;
    quest->PendingTargetState = int(target);
    quest->ActionContext->Clear();
    _controller->SaveData();
  }
  const RofQuestsRow* row = quest->QuestRow();
  // A completion being resumed already has the state Completed; treating it as Active leads it
  // back into the branch that runs the completion action.
  const QuestState source = resumesCompletion ? QuestState::Active : from;
  if (source == QuestState::Start && target == QuestState::Active) {
    co_await QuestActionExecutor::ExecuteAction(quest, quest->StartActionRow(), quest->ActionContext);
    quest->ActionCompleted = true;
    quest->State = QuestState::Active;
    FinishTransition(*quest);
  } else if (source == QuestState::Active && target == QuestState::Completed) {
    // Set before the action here, while the start and reward branches set the state after theirs.
    // The resumed case above depends on this order.
    quest->State = QuestState::Completed;
    co_await QuestActionExecutor::ExecuteAction(quest, quest->CompleteActionRow(), quest->ActionContext);
    quest->ActionCompleted = true;
    // Type 1 starts the next quests on completion, type 0 only once the reward has been claimed.
    if (row && row->TriggerNextType == 1) TryTriggerNextQuest(*quest);
    FinishTransition(*quest);
  } else if (source == QuestState::Completed && target == QuestState::Finished) {
    co_await QuestActionExecutor::ExecuteAction(quest, quest->RewardActionRow(), quest->ActionContext);
    quest->ActionCompleted = true;
    GrantRewards(*quest);
    quest->State = QuestState::Finished;
    if (row && row->TriggerNextType == 0) {
      Log::Info("添加后续任务: {0}", row->NextQuestID);
      TryTriggerNextQuest(*quest);
    }
    FinishTransition(*quest);
  } else {
    // Other changes, such as Active to Failed, run no action, grant nothing and start no further
    // quest.
    quest->State = target;
    FinishTransition(*quest);
  }
  _controller->ChangeMark(1);
}

void QuestRuntimeUpdater::FinishTransition(QuestRuntimeData& quest) {
  // -1 stands for "no transition" and opens the quest to passes and claims again. The context is
  // emptied so that the next action does not find this one's values.
  quest.PendingTargetState = -1;
  quest.ActionCompleted = false;
  quest.ActionContext->Clear();
  _controller->SaveData();
}

// For a recovery whose action had already run: it makes up the state, the rewards and the next
// quests, as the matching branch of ChangeState does, but leaves the action out.
void QuestRuntimeUpdater::FinishTransition(const std::shared_ptr<QuestRuntimeData>& quest, QuestState target) {
  const RofQuestsRow* row = quest->QuestRow();
  quest->State = target;
  if (target == QuestState::Finished) {
    GrantRewards(*quest);
    if (row && row->TriggerNextType == 0) TryTriggerNextQuest(*quest);
  } else if (target == QuestState::Completed) {
    if (row && row->TriggerNextType == 1) TryTriggerNextQuest(*quest);
  }
  FinishTransition(*quest);
  _controller->ChangeMark(1);
}

// Progress is the mean of the results: 1, 1 and 0 give about 0.67 and the quest stays Active. No
// conditions at all count as met at once, while a text that cannot be read, or yields no
// condition, sets the progress to 0.
bool QuestRuntimeUpdater::CheckConditions(QuestRuntimeData& quest) {
  const std::string conditions = quest.ConditionsRow();
  if (IsBlank(conditions)) {
    quest.Progress = 1;
    return true;
  }
  std::vector<ActionParser> parsers;
  try {
    parsers = ActionReader::ReadActionParsers(conditions, true);
  } catch (const std::exception& exception) {
    Log::Error("[QuestCondition] 执行异常: {0}\n{1}", conditions, exception.what());
    quest.Progress = 0;
    return false;
  }
  if (parsers.empty()) {
    quest.Progress = 0;
    return false;
  }
  float sum = 0;
  for (const ActionParser& parser : parsers)
    sum += QuestActionExecutor::ExecuteCondition(&quest, &parser);
  quest.Progress = sum / float(parsers.size());
  return quest.Progress >= 1.0f;
}

void QuestRuntimeUpdater::TryTriggerNextQuest(const QuestRuntimeData& quest) {
  const RofQuestsRow* row = quest.QuestRow();
  if (!row || row->NextQuestID.empty()) return;
  // A list that cannot be read starts nothing, and the transition ends as it would have.
  if (const std::optional<std::vector<int>> next = QuestRows::ReadIds(*row, "NextQuestID", row->NextQuestID)) {
    // The next quests are accepted without a look at their own prerequisites or start conditions.
    for (const int id : *next)
      _controller->ForceAcceptQuest(id);
  }
  // Puts them into their maps at once, so a pass that is still walking may reach them before it
  // ends.
  _controller->FlushPendingQuestAppends();
}

void QuestRuntimeUpdater::GrantRewards(const QuestRuntimeData& quest) {
  const RofQuestsRow* row = quest.QuestRow();
  if (!row) return;
  std::vector<ActionParser> tokens;
  try {
    // The whole text is read before anything is granted, so an unreadable one grants nothing
    // rather than a part. The error is caught here, and the quest still finishes.
    tokens = ActionReader::ReadActionParsers(row->Reward, true);
  } catch (const std::exception& exception) {
    Log::Error("[Quest] 任务 {0} 奖励无法读取: {1}", quest.ID, exception.what());
    return;
  }
  for (const ActionParser& token : tokens)
    RewardTokenUtil::GrantReward(&quest, &token);
}

}  // namespace sprout
