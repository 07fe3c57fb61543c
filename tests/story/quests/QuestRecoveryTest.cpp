/*
 * Breaks off a quest's start, completion and claim in the middle and checks that the next launch
 * carries each through once. Held stories stand still at a line until Advance moves them, which
 * lets a test save and restart at a chosen point. The quest keeps its pending target state and its
 * place in the story in the save, and recovery goes on from these. Counting the lines shown and
 * the gold paid reveals anything that ran twice.
 */
#include "game/startup/account/Account.h"
#include "support/QuestTest.h"

namespace sprout {
namespace {

// A quit in the middle of a quest's story: the next start takes the transition up at the line it had reached, and
// nothing runs or pays twice.
class QuestRecoveryTest : public QuestTest {
 protected:
  // Each of the three transitions has a held story of its own, so the quest can be stopped in any
  // of them. TriggerNextType 1 starts the follow-up on completion, before the claim.
  static RofQuestsRow StoryQuest() {
    RofQuestsRow row = Row(1001);
    row.StartQuestAction = "[Hold:start]";
    row.Conditions = "[QuestsVarEqus:Ready]";
    row.CompleteAction = "[Hold:done]";
    row.RewardAction = "[Hold:reward]";
    row.Reward = "[smallGold:1]";
    row.NextQuestID = "1002";
    row.TriggerNextType = 1;
    return row;
  }
  // Its condition is never met, so once started it stays live and can be looked for.
  static RofQuestsRow FollowUp() {
    RofQuestsRow row = Row(1002);
    row.PerQusetID = "1001";
    row.Conditions = "[QuestsVarEqus:Never]";
    return row;
  }
  void StartStoryQuest() {
    Start({StoryQuest(), FollowUp()});
    Quests().ForceAcceptQuest(1001);
    Settle();
  }
  // The loop ends when no story is held any more. The passes after it then carry the quest to its
  // next state.
  static void FinishHeldStory() {
    while (!HeldStory().empty())
      Advance();
    Settle();
  }
};

TEST_F(QuestRecoveryTest, AQuitInTheStartStoryResumesAtItsLine) {
  StartStoryQuest();
  ASSERT_EQ(HeldStory(), "start");
  Advance();
  ASSERT_EQ(HeldLine(), 1);
  // The target is noted while the story still runs, and this is how the next launch knows which
  // transition was cut off.
  EXPECT_EQ(Live(1001)->PendingTargetState, int(QuestState::Active));

  SaveAndRestart();
  Settle();
  EXPECT_EQ(CountLogged("[恢复] 任务 1001 检测到中断转换 → Active, ActionCompleted=false"), 1);
  EXPECT_EQ(HeldStory(), "start");
  EXPECT_EQ(HeldLine(), 1);
  // The passes beside the recovery leave the quest to it: line 0 once, line 1 twice (before and after the quit).
  EXPECT_EQ(LinesShown("start"), 3);
  FinishHeldStory();
  // The story has three lines: 0 and 1 before the quit, then 1 again and 2 after it, four in all.
  EXPECT_EQ(LinesShown("start"), 4);
  EXPECT_EQ(Live(1001)->State, QuestState::Active);
  // A pending target of -1 means that no transition is under way, so a later launch has nothing to
  // take up.
  EXPECT_EQ(Live(1001)->PendingTargetState, -1);
  EXPECT_TRUE(Live(1001)->ActionContext->IsEmpty());
}

TEST_F(QuestRecoveryTest, AQuitInTheCompletionStoryStillFinishesItAndStartsTheFollowUps) {
  StartStoryQuest();
  FinishHeldStory();
  Quests().SetQuestVar("Ready", 1, false);
  Settle();
  ASSERT_EQ(HeldStory(), "done");
  Advance();
  Advance();
  ASSERT_EQ(Live(1001)->State, QuestState::Completed) << "set before the completion story";
  // The state is already Completed, but the follow-up waits for the end of the completion story. A
  // quit here would lose it if recovery looked at the state alone.
  EXPECT_EQ(Live(1002), nullptr);

  SaveAndRestart();
  Settle();
  EXPECT_EQ(HeldStory(), "done");
  EXPECT_EQ(HeldLine(), 2);
  FinishHeldStory();
  EXPECT_EQ(LinesShown("done"), 4);
  ASSERT_TRUE(Live(1002));
  EXPECT_EQ(Live(1001)->State, QuestState::Completed);
  EXPECT_EQ(Live(1001)->PendingTargetState, -1);
}

TEST_F(QuestRecoveryTest, AQuitInTheRewardStoryPaysOnceEvenAfterADoubleTap) {
  StartStoryQuest();
  FinishHeldStory();
  Quests().SetQuestVar("Ready", 1, false);
  Settle();
  FinishHeldStory();
  const std::shared_ptr<QuestRuntimeData> quest = Live(1001);
  ASSERT_EQ(quest->State, QuestState::Completed);

  Quests().SubmitQuest(quest, {});
  Quests().SubmitQuest(quest, {});
  RunFrames(2);
  ASSERT_EQ(HeldStory(), "reward");
  Advance();
  // This tap comes while the reward story is running, unlike the two above, which came before it
  // began.
  Quests().SubmitQuest(Live(1001), {});
  RunFrames(2);
  EXPECT_EQ(LinesShown("reward"), 2) << "one story, however often 领取 is tapped";
  EXPECT_EQ(Gold(), 0);

  SaveAndRestart();
  Settle();
  EXPECT_EQ(HeldStory(), "reward");
  EXPECT_EQ(HeldLine(), 1);
  // The claim is already being recovered, so one more tap must not start a second story or payment
  // beside it.
  Quests().SubmitQuest(Live(1001), {});
  FinishHeldStory();
  EXPECT_EQ(LinesShown("reward"), 4);
  EXPECT_THAT(Gold(), OnePayment());
  EXPECT_EQ(Live(1001), nullptr);
  EXPECT_EQ(Package().HistoryCompleteQuestIds.GetValue(1001), 1);

  // After the payment the save holds no pending claim, so another launch must neither pay nor tell
  // the story again.
  SaveAndRestart();
  Settle();
  EXPECT_THAT(Gold(), OnePayment());
  EXPECT_TRUE(HeldStory().empty());
}

TEST_F(QuestRecoveryTest, AClaimCutOffBeforeItsActionsRunsThemWithTheGameHandlersInPlace) {
  RofQuestsRow row = Row(1101);
  row.RewardAction = "[SetQuestVar:Paid,1]";
  row.Reward = "[smallGold:1]";
  Start({row});
  // The interrupted save is built by hand: Completed, with Finished as its target, and its actions
  // not marked as done. Recovery must then run the reward action and pay.
  auto quest = std::make_shared<QuestRuntimeData>(1101, QuestState::Completed, 0);
  quest->PendingTargetState = int(QuestState::Finished);
  Package().SystemQuests.Add(1101, quest);

  SaveAndRestart();
  Settle();
  EXPECT_EQ(Quests().GetQuestVar("Paid"), 1);
  EXPECT_THAT(Gold(), OnePayment());
  EXPECT_TRUE(Quests().HasCompleteQuest(1101, false));
}

TEST_F(QuestRecoveryTest, AClaimCutOffAfterItsActionsPaysWithoutRunningThemAgain) {
  RofQuestsRow row = Row(1201);
  row.RewardAction = "[Hold:reward]";
  row.Reward = "[smallGold:1]";
  row.NextQuestID = "1202";
  RofQuestsRow next = Row(1202);
  next.Conditions = "[QuestsVarEqus:Never]";
  Start({row, next});
  auto quest = std::make_shared<QuestRuntimeData>(1201, QuestState::Completed, 0);
  quest->PendingTargetState = int(QuestState::Finished);
  // This flag is what sets the case apart from the one before: the actions are over, and the
  // payment, the history and the follow-up are still to come.
  quest->ActionCompleted = true;
  Package().SystemQuests.Add(1201, quest);

  SaveAndRestart();
  Settle();
  // No line is shown after the launch, so the story was skipped and not just resumed at its end.
  EXPECT_EQ(LinesShown("reward"), 0);
  EXPECT_THAT(Gold(), OnePayment());
  EXPECT_TRUE(Quests().HasCompleteQuest(1201, false));
  EXPECT_TRUE(Live(1202));
}

}  // namespace
}  // namespace sprout
