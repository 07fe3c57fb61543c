/*
 * Drives the green, blue, red and chapter four story flows with small fixture stories on a
 * simulated home. Each flow keeps its position in quest variables, so a test can start in the
 * middle by writing a step and then opening the home or calling one of the flow's hooks. The
 * reader records every line ID shown, which gives the order of the stories and reveals repeats.
 * Variables that matter to a flow have to be set before the home opens or the hook is called, and
 * time must then run for the stories to play.
 */
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/FixtureStories.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

namespace Keys = InitStoryFlowKeys;

class IntroFlowTest : public PanelTest {
 protected:
  IntroFlowTest() {
    LoadAccount();
    UseFixtureStories(_stories, _reader);
  }

  // The keys are string views while the quest manager is handed a string, hence the copy.
  static int Var(std::string_view key) { return QuestManager::Instance()->GetQuestVar(std::string(key)); }
  static void SetVar(std::string_view key, int value) {
    QuestManager::Instance()->SetQuestVar(std::string(key), value, false);
  }
  void OpenHome() {
    Views().OpenView(UIPanel::HomePanel);
    RunSeconds(0.5);
  }
  // Lets every story and panel that a flow opens run, closing the card panel as a player would.
  void Settle(double seconds = 2) {
    // Time runs in quarter seconds, 8 rounds for the default 2 seconds, so that a card panel
    // opened midway is closed soon after and the flow still has time to go on.
    for (double passed = 0; passed < seconds; passed += 0.25) {
      RunSeconds(0.25);
      if (Views().IsOpenedView(UIPanel::StrategyPanel)) Views().CloseView(UIPanel::StrategyPanel);
    }
  }
  std::vector<int> Shown() const { return _reader->ShownLines; }

  // Shared with the story setup, so lines added by a test after construction are still found, and
  // Shown() reads the same reader that the stories play through.
  std::shared_ptr<FixtureStories> _stories = std::make_shared<FixtureStories>();
  std::shared_ptr<FixtureReader> _reader = std::make_shared<FixtureReader>();
};

TEST_F(IntroFlowTest, ANewPlayerIsLedFromTheOpeningToTheMaskedSeedGuide) {
  _stories->Add("C1_Q01_Intro", 10, {{"一"}, {"二"}});
  _stories->Add("C1_Q02_GreenIntro", 20,
                {{"选吧", "[自然][精密][极限]",
                  "[SetQuestVar:InitStory_SelectedProtocol,1][SetQuestVar:InitStory_SelectedProtocol,2]"
                  "[SetQuestVar:InitStory_SelectedProtocol,3]",
                  "[OverlyGold:200]"},
                 {"好"}});
  // Choices count from zero: index 1 is the second caption, whose action writes 2 into the
  // selected protocol. That is why Precision is expected to be unlocked.
  _reader->Choice = 1;
  ASSERT_TRUE(InitStoryGreenFlowController::ShouldHandleGreenFlow());
  OpenHome();
  Settle();
  EXPECT_THAT(Shown(), testing::ElementsAre(10, 11, 20, 21));
  EXPECT_EQ(Var(Keys::SelectedProtocol), 2);
  EXPECT_TRUE(PlantV3ProtocolUnlockState::IsUnlocked(ProtocolType::Precision));
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::GreenIntroDone));
  // The home's seed button is the one thing that can be pressed now.
  const Ref<GuideNode> guide = GuideMgr::Instance()->CurGuideNode();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(GuideMgr::Instance()->HasGuiding(Keys::GuideGreenSeedEntry));
  EXPECT_TRUE(guide->IsMask);
  EXPECT_EQ(guide->HighlightTarget()->Name(), "Seed");
}

TEST_F(IntroFlowTest, AStoryLeftHalfwayLeavesTheStepAndPlaysAgain) {
  _stories->Add("C1_Q01_Intro", 10, {{"一"}, {"二"}, {"三"}});
  // The next story is missing: the flow says so and waits at its step.
  ExpectError("[InitStory] 未找到剧情标签：C1_Q02_GreenIntro");
  // Holding the reader keeps the story on its first line, so stopping it now leaves it unfinished
  // with only ID 10 shown.
  _reader->Hold = true;
  OpenHome();
  RunSeconds(0.2);
  StoryManager::Instance()->StopStory();
  _reader->Hold = false;
  Settle(1);
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::IntroDone));
  // The first 10 is from the stopped showing. The replay starts from the beginning, not from the
  // line that was reached.
  EXPECT_THAT(Shown(), testing::ElementsAre(10, 10, 11, 12));
}

TEST_F(IntroFlowTest, AfterTheFirstRunTheClosingStoryLeadsIntoChapterFour) {
  _stories->Add("C1_Q01_Intro", 10, {{"一"}});
  _stories->Add("C1_Q03_FirstRunComplete", 30, {{"完"}, {"好"}});
  _stories->Add("C4_StoryStart", 40, {{"四"}});
  // The first run was submitted: its record is gone.
  SetVar(Keys::SelectedProtocol, 1);
  SetVar(Keys::GreenStep, int(InitStoryGreenStep::V3RunPlaying));
  OpenHome();
  Settle(3);
  EXPECT_THAT(Shown(), testing::ElementsAre(30, 31, 40));
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::Completed));
  // Finishing the green flow here also marks blue and red as completed, which is why the blue
  // query below no longer holds.
  for (const std::string_view done : {Keys::GreenCompleted, Keys::BlueCompleted, Keys::RedCompleted}) {
    EXPECT_EQ(Var(done), 1) << done;
  }
  EXPECT_EQ(Var(Keys::Chapter4StoryStartPlayed), 1);
  // None of the queries holds any more.
  EXPECT_FALSE(InitStoryGreenFlowController::ShouldForceGreenFinalSubmit());
  EXPECT_FALSE(InitStoryGreenFlowController::ShouldProtectGreenArchiveInput());
  EXPECT_FALSE(InitStoryBlueFlowController::ShouldHandleBlueFlow());
}

TEST_F(IntroFlowTest, WithoutItsOpeningStoryTheGreenFlowNeverStarts) {
  _stories->Add("C1_Q02_GreenIntro", 20, {{"选吧"}});
  OpenHome();
  Settle(1);
  // C1_Q02_GreenIntro alone is not enough: with C1_Q01_Intro absent, the flow does not claim the
  // home, and nothing is shown or logged as an error.
  EXPECT_FALSE(InitStoryGreenFlowController::ShouldHandleGreenFlow());
  EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(IntroFlowTest, TheSeedDrawsBlockerLiftsWhenNoGuideTakesOver) {
  _stories->Add("C1_Q01_Intro", 10, {{"一"}});
  SetVar(Keys::GreenStep, int(InitStoryGreenStep::GreenIntroDone));
  // Seen already, after a lost spin; or never seen, with a screen that offers no step for it.
  for (const bool seen : {true, false}) {
    SCOPED_TRACE(seen ? "seen" : "no step");
    // A reference, so that clearing and adding change the account's own list. Each pass starts
    // from an empty list, otherwise the record of the first would make the second count as seen
    // too.
    std::vector<std::string>& records = Account::Instance()->AccountSystemData->CompleteGuideTable;
    records.clear();
    if (seen) records.emplace_back(Keys::GuideGreenSeedSpin);
    // The test puts the blocker up itself, under the key that the flow is expected to release.
    GuideMgr::Instance()->BeginInputIntercept(Keys::InterceptGreenArchive);
    Settle(0.5);
    // Without this the checks after the archive opens would also pass if the blocker had never
    // been up.
    ASSERT_TRUE(Views().IsOpenedView(UIPanel::GuidePanel));
    // A bare node with the panel component stands in for the real screen, so it has no target that
    // a guide step could point to.
    const Ref<Node> screen = Node::Create("Archive", Views().GetCanvasParent(20));
    InitStoryGreenFlowController::OnArchivePanelOpen(screen->AddComponent<ArchivePanel>());
    Settle(1);
    EXPECT_FALSE(GuideMgr::Instance()->HasInputIntercept(Keys::InterceptGreenArchive));
    EXPECT_FALSE(Views().IsOpenedView(UIPanel::GuidePanel));
    EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::GreenIntroDone));
    // The flow was told about this panel, so it is told of the closing while the component still
    // exists; the node is destroyed only afterwards.
    InitStoryGreenFlowController::OnArchivePanelClose(screen->GetComponent<ArchivePanel>());
    screen->Destroy();
  }
}

TEST_F(IntroFlowTest, TheBlueFlowRunsFromItsOpeningThroughItsCardAndEndsAfterItsRun) {
  _stories->Add("C2_Q01_Intro", 300, {{"蓝一"}});
  _stories->Add("C2_Q02_BlueIntro", 310, {{"蓝二"}});
  _stories->Add("C2_Q07_Final", 330, {{"蓝完"}});
  SetVar(Keys::GreenCompleted, 1);
  // Blue needs both its own start flag and a completed green flow.
  SetVar(Keys::InitBlue, 1);
  OpenHome();
  Settle();
  EXPECT_THAT(Shown(), testing::ElementsAre(300, 310));
  EXPECT_EQ(Var(Keys::BlueStep), int(InitStoryBlueStep::BlueIntroDone));
  // The blue flow starts no guide of its own.
  EXPECT_FALSE(GuideMgr::Instance()->CurGuideNode());

  // What the story data would lead it through, up to the final submit.
  SetVar(Keys::BlueStep, int(InitStoryBlueStep::FinalSubmitStoryDone));
  // The submit only moves the step to ResultPending. The final story waits until the evaluation
  // result is closed, so the two hooks must come in this order.
  InitStoryBlueFlowController::OnBlueFinalSubmitClicked();
  Settle(1);
  EXPECT_EQ(Var(Keys::BlueStep), int(InitStoryBlueStep::ResultPending));
  InitStoryBlueFlowController::OnEvaluationResultClosed();
  Settle();
  // Without "C2_Red" its step is passed over.
  EXPECT_THAT(Shown(), testing::ElementsAre(300, 310, 330));
  EXPECT_EQ(Var(Keys::BlueStep), int(InitStoryBlueStep::Completed));
  EXPECT_EQ(Var(Keys::BlueCompleted), 1);
  // Completing blue sets the start flag of the red flow, the same one that the red test sets by
  // hand.
  EXPECT_EQ(Var(Keys::InitRed), 1);
}

TEST_F(IntroFlowTest, TheRedFlowWithoutItsClosingStoriesStillCompletes) {
  _stories->Add("C3_Init", 400, {{"红一"}});
  _stories->Add("C3_GetRed", 410, {{"红二"}});
  // Only the two opening stories exist. The later ones are absent, and the flow must pass over
  // them instead of waiting for them.
  SetVar(Keys::GreenCompleted, 1);
  SetVar(Keys::InitRed, 1);
  OpenHome();
  Settle();
  EXPECT_THAT(Shown(), testing::ElementsAre(400, 410));
  EXPECT_EQ(Var(Keys::RedStep), int(InitStoryRedStep::RedIntroDone));
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainLimitProtocol), 1);

  SetVar(Keys::RedStep, int(InitStoryRedStep::ResultPending));
  // The home is already open and the step was changed behind its back, so the focus hook is called
  // to make the flow look at it again.
  InitStoryRedFlowController::OnHomePanelFocus();
  Settle();
  EXPECT_EQ(Var(Keys::RedStep), int(InitStoryRedStep::Completed));
  EXPECT_EQ(Var(Keys::RedCompleted), 1);
  EXPECT_EQ(Var(Keys::InitBlue), 1);
}

TEST_F(IntroFlowTest, ChapterFourWaitsForTheGreenFlowAndPlaysOnce) {
  _stories->Add("C4_StoryStart", 500, {{"四"}});
  OpenHome();
  Settle(1);
  EXPECT_THAT(Shown(), testing::IsEmpty());
  SetVar(Keys::GreenCompleted, 1);
  InitStoryChapter4FlowController::OnHomePanelFocus();
  Settle(1);
  // The second focus comes after the played mark is set; the story and the achievement must both
  // still count once.
  InitStoryChapter4FlowController::OnHomePanelFocus();
  Settle(1);
  EXPECT_THAT(Shown(), testing::ElementsAre(500));
  EXPECT_EQ(Var(Keys::Chapter4StoryStartPlayed), 1);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::CompleteInitialPlot), 1);
}

// Stands in for one advance of a flow: it counts itself at once, then stays pending until
// released. Both pointers refer to the caller's locals, which must outlive the task.
Task<> CountAndWait(int* advances, const bool* release) {
  ++*advances;
  while (!*release)
    co_await NextFrame();
}

TEST_F(IntroFlowTest, RequestsDuringAnAdvanceLeadToExactlyOneMore) {
  int advances = 0;
  bool release = false;
  InitStoryFlow::AdvanceLoop loop([&] { return CountAndWait(&advances, &release); });
  loop.Request();
  // These three arrive while the first advance is pending. They merge into a single follow-up, so
  // the count ends at 2, not 4.
  for (int hook = 0; hook < 3; ++hook)
    loop.Request();
  RunFrames(2);
  EXPECT_EQ(advances, 1);
  release = true;
  // The follow-up finds the release flag already set and finishes without waiting, which leaves
  // the loop idle.
  RunFrames(3);
  EXPECT_EQ(advances, 2);
  EXPECT_FALSE(loop.IsAdvancing());
}

}  // namespace
}  // namespace sprout
