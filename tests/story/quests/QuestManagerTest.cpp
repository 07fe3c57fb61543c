/*
 * Takes single quests through acceptance, start, completion, claim and failure, and checks what
 * each check pass changes. A test accepts a quest by id or through a scan, sets the variables its
 * conditions read, and lets passes run with Settle, or with RunFrames when the states in between
 * matter. Accepted quests wait in a queue in the package until they are placed, and claims are
 * paid by a later pass, so the order of calls and frames is part of what is tested.
 */
#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestRuntimeUpdater.h"
#include "support/QuestTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class QuestManagerTest : public QuestTest {};

TEST_F(QuestManagerTest, VariablesReadTheDayFirstAndMinusOneWhenMissing) {
  Start({});
  EXPECT_EQ(Quests().GetQuestVar("K"), -1);
  Quests().OverlyQuestVar("K", 5, false);
  EXPECT_EQ(Quests().GetQuestVar("K"), 5);
  Quests().SetQuestVar("K", 2, true);
  EXPECT_EQ(Quests().GetQuestVar("K"), 2);
  // The flag picks the store: true reads the day's variables, false the lasting ones. The day's 2
  // hides the lasting 5 without overwriting it.
  EXPECT_EQ(Package().GetQuestVar("K", false), 5);
  // A missing name gives 0 in the day's store and -1 in the lasting one. The manager's own lookup
  // gives -1.
  EXPECT_EQ(Package().GetQuestVar("Missing", true), 0);
  EXPECT_EQ(Package().GetQuestVar("Missing", false), -1);
  // Once the day's store is empty, the lasting value shows through again.
  Package().CyclicQuestVars.Clear();
  EXPECT_EQ(Quests().GetQuestVar("K"), 5);
}

TEST_F(QuestManagerTest, AChainSettlesOverPassesAndStartsItsFollowUpOnce) {
  RofQuestsRow first = Row(101);
  first.RerConditions = "[QuestsVarEqus:Unlock_Comm,1]";
  first.Conditions = "[QuestsVar:Planted,2]";
  // The link is held on both sides: the parent names its follow-up here, and the follow-up names
  // its parent as prerequisite below.
  first.NextQuestID = "102";
  first.Reward = "[smallGold:1]";
  RofQuestsRow second = Row(102);
  second.PerQusetID = "101";
  second.Conditions = "[QuestsVarEqus:Done]";
  Start({first, second});
  Quests().RefreshCheckQuests(true);
  Settle();
  EXPECT_EQ(Live(101), nullptr) << "not before its start condition";

  Quests().SetQuestVar("Unlock_Comm", 1, false);
  Quests().RefreshCheckQuests(true);
  Settle();
  ASSERT_TRUE(Live(101));
  EXPECT_EQ(Live(101)->State, QuestState::Active);
  EXPECT_EQ(Live(102), nullptr) << "a follow-up waits for its parent";

  Quests().SetQuestVar("Planted", 1, false);
  Settle();
  // One planted of two wanted gives 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(Live(101)->Progress, 0.5f);
  Quests().SetQuestVar("Planted", 2, false);
  Settle();
  ASSERT_EQ(Live(101)->State, QuestState::Completed);

  const int64_t gold = Gold();
  // The pointer is kept so that the second claim still has the quest in hand, whatever the first
  // has done to the package.
  const std::shared_ptr<QuestRuntimeData> quest = Live(101);
  Quests().SubmitQuest(quest, {});
  // No pass runs between the two claims, so the second meets a claim already under way. It must
  // add neither a payment nor a second entry in the history.
  Quests().SubmitQuest(quest, {});
  Settle();
  EXPECT_THAT(Gold() - gold, OnePayment());
  EXPECT_EQ(Live(101), nullptr);
  EXPECT_EQ(Package().HistoryCompleteQuestIds.GetValue(101), 1);
  ASSERT_TRUE(Live(102));
  EXPECT_EQ(Live(102)->State, QuestState::Active);
}

TEST_F(QuestManagerTest, AClaimOfAQuestThatIsNotCompletedDoesNothing) {
  RofQuestsRow row = Row(201);
  row.Conditions = "[QuestsVarEqus:Never]";
  row.Reward = "[smallGold:1]";
  Start({row});
  Quests().ForceAcceptQuest(201);
  // Flushing places the quest without running a pass, so it is still in Start. The first claim
  // below meets that state and the second meets Active.
  Quests().FlushPendingQuestAppends();
  ASSERT_EQ(Live(201)->State, QuestState::Start);
  Quests().SubmitQuest(Live(201), {});
  Settle();
  Quests().SubmitQuest(Live(201), {});
  Settle();
  EXPECT_EQ(Live(201)->State, QuestState::Active);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(QuestManagerTest, AnAutoCompleteQuestIsClaimedInTheNextPassAndRemovedWithIt) {
  RofQuestsRow row = Row(301);
  row.IsAutoComplete = 1;
  Start({row});
  // Frames are run one at a time because Settle would go through all the steps at once and hide
  // the states between them.
  Quests().ForceAcceptQuest(301);
  RunFrames(1);  // placed, and Start -> Active
  EXPECT_EQ(Live(301)->State, QuestState::Active);
  RunFrames(1);  // Active -> Completed
  EXPECT_EQ(Live(301)->State, QuestState::Completed);
  RunFrames(1);  // claimed, and removed at the end of the pass
  EXPECT_EQ(Live(301), nullptr);
  EXPECT_TRUE(Quests().HasCompleteQuest(301, false));
}

TEST_F(QuestManagerTest, FollowUpsStartAtTheTriggerTheRowNames) {
  struct Case {
    int Trigger;
    bool StartedOnCompletion;
    bool StartedOnClaim;
  };
  int parentId = 400;
  // Trigger 0 starts the follow-up when the parent is claimed, 1 as soon as it is completed, and 2
  // at neither. With 1 it is still live after the claim.
  for (const Case& test : {Case{0, false, true}, Case{1, true, true}, Case{2, false, false}}) {
    // The parents are 410, 420 and 430, each with its child one higher, so no case shares an id
    // with another.
    parentId += 10;
    RofQuestsRow parent = Row(parentId);
    parent.TriggerNextType = test.Trigger;
    parent.NextQuestID = std::to_string(parentId + 1);
    RofQuestsRow child = Row(parentId + 1);
    child.PerQusetID = std::to_string(parentId);
    child.Conditions = "[QuestsVarEqus:Never]";
    // Only a trigger accepts it: the system scan never may.
    child.RerConditions = "[QuestsVarEqus:Never]";
    Restart();
    Start({parent, child});
    Quests().ForceAcceptQuest(parentId);
    Settle();
    ASSERT_EQ(Live(parentId)->State, QuestState::Completed);
    EXPECT_EQ(Live(parentId + 1) != nullptr, test.StartedOnCompletion) << test.Trigger;
    Quests().SubmitQuest(Live(parentId), {});
    Settle();
    EXPECT_EQ(Live(parentId + 1) != nullptr, test.StartedOnClaim) << test.Trigger;
  }
}

TEST_F(QuestManagerTest, AnExpiredQuestFailsEvenWhenItsConditionsAreMet) {
  RofQuestsRow row = Row(501, QuestType::Urgent);
  row.ExpirationTime = 1;
  row.Conditions = "[QuestsVarEqus:Met]";
  row.Reward = "[smallGold:1]";
  Start({row});
  Quests().ForceAcceptQuest(501);
  Settle();
  ASSERT_EQ(Live(501)->State, QuestState::Active);
  // The extra hour uses up the row's whole hour. The condition is met before the next pass, so
  // that pass finds both at once, and running out must win.
  Live(501)->ExpirationTimer->AddExtraTime(3600);
  Quests().SetQuestVar("Met", 1, false);
  Settle();
  EXPECT_EQ(Live(501), nullptr);
  EXPECT_FALSE(Quests().HasCompleteQuest(501, true));
  EXPECT_EQ(Gold(), 0);
}

TEST_F(QuestManagerTest, AWaitEndsWhenAPassReachesTheState) {
  RofQuestsRow row = Row(601);
  row.Conditions = "[QuestsVarEqus:Go]";
  Start({row});
  Quests().ForceAcceptQuest(601);
  // The wait is taken while the quest is still queued, so it has to last through the placing and
  // the start as well.
  const Task<> completed = Quests().WaitForQuestState(601, QuestState::Completed);
  Settle();
  EXPECT_FALSE(completed.IsDone());
  Quests().SetQuestVar("Go", 1, false);
  Settle();
  EXPECT_TRUE(completed.IsDone());
  // The quest is Completed by now. Asking for the earlier Active ends at once, as that state has
  // been passed.
  EXPECT_TRUE(Quests().WaitForQuestState(601, QuestState::Active).IsDone()) << "already there";
}

TEST_F(QuestManagerTest, ARowWhoseTextCannotBeReadIsLoggedAndTheOthersGoOn) {
  RofQuestsRow broken = Row(701);
  broken.Conditions = "[QuestsVar:K,#i12x]";
  RofQuestsRow brokenStart = Row(702);
  brokenStart.StartQuestAction = "[SetQuestVar:K,#bmaybe]";
  RofQuestsRow healthy = Row(703);
  Start({broken, brokenStart, healthy});
  // The errors are announced before the passes that log them.
  ExpectError("[QuestCondition] 执行异常");
  ExpectError("[QuestAction] 执行异常");
  for (const int id : {701, 702, 703})
    Quests().ForceAcceptQuest(id);
  Settle();
  EXPECT_FALSE(Quests().HasRunning());
  // A condition that cannot be read counts as not met, so 701 stays Active. A start action that
  // cannot be read is passed over, and 702 goes on to Completed.
  EXPECT_EQ(Live(701)->State, QuestState::Active);
  EXPECT_EQ(Live(702)->State, QuestState::Completed);
  EXPECT_EQ(Live(703)->State, QuestState::Completed);
}

TEST_F(QuestManagerTest, QueuedQuestsArePlacedInOneFrameAndADuplicateIsDropped) {
  Start({Row(801), Row(802), Row(803)});
  for (const int id : {801, 802, 803, 801})
    Quests().ForceAcceptQuest(Row(id));
  ExpectError("强制接取任务失败");
  // No row has the id 999, so this fails at once and never joins the queue. The log below
  // therefore counts four, the second 801 among them, and the duplicate is dropped when the queue
  // is placed.
  Quests().ForceAcceptQuest(999);
  RunFrames(1);
  EXPECT_TRUE(Package().AppendQuestIds.empty());
  EXPECT_THAT(Package().SystemQuests.Keys, ElementsAre(801, 802, 803));
  EXPECT_GE(CountLogged("装载任务队列: 数量:[4]"), 1);
}

TEST_F(QuestManagerTest, AStartQuestActionCountsACompletedPrerequisiteButTheScanDoesNot) {
  RofQuestsRow parent = Row(901);
  parent.Conditions = "";
  RofQuestsRow child = Row(902);
  child.PerQusetID = "901";
  Start({parent, child});
  Quests().ForceAcceptQuest(901);
  Settle();
  ASSERT_EQ(Live(901)->State, QuestState::Completed);
  // The parent is Completed but not claimed. The flag decides whether that is enough for a
  // follow-up: the scan needs the claim, a StartQuest action does not.
  EXPECT_FALSE(Quests().HasConditionStart(child, false));
  EXPECT_TRUE(Quests().HasConditionStart(child, true));
  EXPECT_EQ(Quests().CycleControl().ScanAndRefreshSystemQuests(), 0);
  // The action is done at once, but it merely queues the quest, so a frame is needed before 902 is
  // live. Asking for 901, which is live already, does no harm to the other.
  EXPECT_TRUE(QuestActionExecutor::ExecuteAction(nullptr, "[StartQuest:902][StartQuest:901]", nullptr).IsDone());
  RunFrames(1);
  EXPECT_TRUE(Live(902));
}

TEST_F(QuestManagerTest, OldIntroductionQuestsAreRemovedFromASave) {
  Start({Row(10003), Row(1)});
  // One old quest is planted among the live ones and another in the queue, as a save may hold them
  // in either place.
  Package().SystemQuests.Add(10003, std::make_shared<QuestRuntimeData>(10003, QuestState::Active, 0));
  Package().AppendQuestIds.push_back(std::make_shared<QuestRuntimeData>(10005, QuestState::Start, 0));
  // There is no Settle here: a pass would empty the queue before it could be read.
  Quests().RefreshCheckQuests(true);
  EXPECT_FALSE(Package().SystemQuests.ContainsKey(10003));
  EXPECT_EQ(CountLogged("已移除旧前期主线任务运行时入口"), 1);
  ASSERT_EQ(Package().AppendQuestIds.size(), 1u) << "the deprecated one went, the new one came";
  EXPECT_EQ(Package().AppendQuestIds.front()->ID, 1);
}

}  // namespace
}  // namespace sprout
