/*
 * Runs the home panel against a loaded account, with fixture objects supplying and reading the
 * stories, and checks how story state steers the home. Pop-ups reach the home's shared queue as
 * events and note their names in the fixture when they play, so a test can tell a held pop-up from
 * a played one. Other tests write quest variables or a cultivation record first, then open or
 * refocus the home and read back the story lines, unlocks, steps and open screens. The last two
 * look at how the home stacks against pop-ups and at its guide nodes.
 */
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/screens/archive/ArchivePanel.h"
#include "game/startup/account/Account.h"
#include "home/hub/HomePanel.h"
#include "plants/model/UserCultivateData.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/FixtureStories.h"
#include "support/PanelSamples.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// The home together with the story layer: what a story, a guide and the introductions do to its pop-ups.
class HomeStoryTest : public PanelTest {
 protected:
  // Both fixture objects exist by now, because member initialisers run before the constructor
  // body. Tests add their stories later, through the same shared pointers.
  HomeStoryTest() {
    LoadAccount();
    UseFixtureStories(_stories, _reader);
  }

  // The half second lets the opening settle before the module is fetched. Tests that use the
  // result assert it first, since a failed opening would otherwise show up as a null dereference.
  Ref<HomePanel> OpenHome() {
    Views().OpenView(UIPanel::HomePanel);
    RunSeconds(0.5);
    return Views().GetViewModule<HomePanel>(UIPanel::HomePanel);
  }
  // Another screen comes and goes, and the home takes the focus back.
  void RefocusHome() {
    // Each half waits out the motion time, so the home really loses the focus before it gets it
    // back.
    Views().OpenView(UIPanel::UserPanel);
    RunSeconds(MotionSeconds);
    Views().CloseView(UIPanel::UserPanel);
    RunSeconds(MotionSeconds);
  }
  // A pop-up that notes when it plays.
  std::shared_ptr<HomeAutoEventData> PopUp(std::string name) {
    auto event = std::make_shared<HomeAutoEventData>();
    event->DebugName = name;
    // The name is captured by value because the body runs later, when the argument of PopUp is
    // gone. The body writes into the fixture, so it must run while the test is still alive.
    event->ExecuteAsync = [this, name]() -> Task<> {
      _played.push_back(name);
      co_return;
    };
    return event;
  }
  static void Send(std::shared_ptr<HomeAutoEventData> event) {
    Bus().SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(event));
  }
  static int Var(std::string_view key) { return QuestManager::Instance()->GetQuestVar(std::string(key)); }
  static void SetVar(std::string_view key, int value) {
    QuestManager::Instance()->SetQuestVar(std::string(key), value, false);
  }

  std::shared_ptr<FixtureStories> _stories = std::make_shared<FixtureStories>();
  std::shared_ptr<FixtureReader> _reader = std::make_shared<FixtureReader>();
  // Names in the order of playing; a test that plays in several rounds clears it between them.
  std::vector<std::string> _played;
};

TEST_F(HomeStoryTest, PopUpsWaitWhileAStoryPlaysOrAGuideStepShows) {
  // The second argument is the number the reader reports for a one-line story, as the 20 and 30 in
  // the next test show.
  _stories->Add("Story_Held", 10, {{"一"}, {"二"}});
  struct Case {
    const char* what;
    std::function<void(HomePanel&)> begin;
    std::function<void()> end;
  };
  const std::vector<Case> cases{
      {"a story on the reader, which leaves the focus on the home",
       [this](HomePanel&) {
         // The hold has to be set before the story starts. Without it the reader gets through
         // stories unaided, as the next test relies on, and the wait could end by itself.
         _reader->Hold = true;
         StoryManager::Instance()->PlayStory(std::string("Story_Held"));
       },
       [this] {
         StoryManager::Instance()->StopStory();
         _reader->Hold = false;
       }},
      {"a guide step on the seed button",
       [](HomePanel& home) { GuideMgr::Instance()->PlayGuide(*home.GreenSeedEntryGuideNode(), "Test_HomeGuide", {}); },
       [] { GuideMgr::Instance()->StopGuide("Test_HomeGuide"); }},
  };
  const Ref<HomePanel> home = OpenHome();
  ASSERT_TRUE(home && home->GreenSeedEntryGuideNode());
  for (const Case& c : cases) {
    // The cases share one home and one list, so a name left from the story case would spoil the
    // guide case.
    _played.clear();
    c.begin(*home);
    RunFrames(2);
    EXPECT_FALSE(HomePanel::IsAnyHomePanelFocused()) << c.what;
    Send(PopUp("waits"));
    // A second is well past the short delay between an enqueue and its attempt, so an empty list
    // means that the pop-up was held back and not merely late.
    RunSeconds(1);
    EXPECT_TRUE(_played.empty()) << c.what;
    EXPECT_TRUE(HomePanel::SharedAutoEventRunner()->HasPendingEvents()) << c.what;
    c.end();
    RunFrames(2);
    EXPECT_TRUE(HomePanel::IsAnyHomePanelFocused()) << c.what;
    // The run is asked for directly, so the check does not depend on what else might wake the
    // queue once the story or guide is over.
    home->RequestRunAutoEvents();
    RunSeconds(0.5);
    // Comparing the whole list also proves that the pop-up played once and not twice.
    EXPECT_EQ(_played, std::vector<std::string>{"waits"}) << c.what;
  }
}

TEST_F(HomeStoryTest, AFeatureIntroductionLostBeforeTheHomeHeardOfItComesBackAtTheNextFocus) {
  _stories->Add("Story_Unlock_Rank", 20, {{"排行"}});
  _stories->Add("Story_Unlock_Expo", 30, {{"博览"}});
  OpenHome();
  // As after a restart: the introductions are saved as pending, and nothing is queued for them.
  for (const std::string_view key : {FeatureUnlockFlow::Expo, FeatureUnlockFlow::Rank}) {
    SetVar(FeatureUnlockFlow::ShowKey(key), 1);
    SetVar(FeatureUnlockFlow::PendingIntroKey(key), 1);
  }
  // The home already has the focus, so no focus change happens in this second. The saved flags
  // alone must not start a story.
  RunSeconds(1);
  EXPECT_TRUE(_reader->ShownLines.empty());
  // This focus change is the trigger under test. The flags were set with Expo first and Rank
  // second, so the order 20, 30 cannot come from the order of setting.
  RefocusHome();
  RunSeconds(2);
  // In the order of the definitions.
  EXPECT_THAT(_reader->ShownLines, testing::ElementsAre(20, 30));
  EXPECT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Rank));
  EXPECT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Expo));
}

TEST_F(HomeStoryTest, AnInterruptedFeatureIntroductionCompletesOnceItsStoryHasEnded) {
  _stories->Add("Story_Unlock_Rank", 20, {{"排行"}, {"榜"}});
  OpenHome();
  // Held before the introduction is prepared, so that its story is still playing half a second
  // later and can be broken off.
  _reader->Hold = true;
  FeatureUnlockFlow::PrepareFeatureIntro(FeatureUnlockFlow::Rank);
  RunSeconds(0.5);
  // Fatal on purpose: with no story playing, StopStory would interrupt nothing and the checks
  // below would prove nothing.
  ASSERT_TRUE(StoryManager::Instance()->IsPlaying());
  StoryManager::Instance()->StopStory();
  RunSeconds(0.5);
  // Breaking the story off counts as its end, so the feature unlocks all the same, and the queue
  // must not stay stuck on the stopped event.
  EXPECT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Rank));
  EXPECT_FALSE(HomePanel::SharedAutoEventRunner()->IsRunning());
}

TEST_F(HomeStoryTest, TheFirstRunLeftBeforeItsStartMovesOnWhenTheSeedButtonMakesTheRun) {
  namespace Keys = InitStoryFlowKeys;
  _stories->Add("C1_Q01_Intro", 10, {{"一"}});
  SetVar(Keys::SelectedProtocol, 1);
  SetVar(Keys::GreenStep, int(InitStoryGreenStep::SeedSelected));
  // The seed was drawn and the game left before Start: a record without its run.
  Account::Instance()->AccountGameData->UpdateUserGrowthData(0);
  // The record is kept here so that the later check sees the run appear on this same object and
  // not on a replacement.
  const auto record = Account::Instance()->AccountGameData->CultivateData;
  ASSERT_TRUE(record && !PlantV3RouteHelper::HasV3Run(record.get()));
  const Ref<HomePanel> home = OpenHome();
  // Opening the home must leave the step alone; otherwise the change below could not be credited
  // to the seed button.
  ASSERT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::SeedSelected));
  // The lesson on cards that Start opens first has been seen.
  Account::Instance()->AccountSystemData->CompleteGuideTable.emplace_back(ArchivePanel::CardShapeGuideKey);
  // No frame runs between this call and the checks, so the screen, the run and the new step must
  // be in place when it returns.
  home->OpenCultivateFlow();
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_TRUE(PlantV3RouteHelper::HasV3Run(record.get()));
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::V3RunPlaying));
  // The run screen ends the hand-over once it has the focus.
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
}

TEST_F(HomeStoryTest, AFirstRunLeftBeforeItsStartStillBeginsWithTheLessonOnCards) {
  Account::Instance()->AccountGameData->UpdateUserGrowthData(0);
  const Ref<HomePanel> home = OpenHome();
  // Here the card lesson has not been marked as seen, so the card panel comes up instead of the
  // run screen. The run itself is made all the same.
  home->OpenCultivateFlow();
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::CardPanel));
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_TRUE(PlantV3RouteHelper::HasV3Run(Account::Instance()->AccountGameData->CultivateData.get()));
}

TEST_F(HomeStoryTest, EveryPopUpLiesAboveTheHomeEvenWhenTheHomeOpensAgainOverIt) {
  const std::vector<std::string_view> popUps{
      UIPanel::HeatLotteryPanel, UIPanel::RankPanel,  UIPanel::LevelPanel, UIPanel::NewsPanel,
      UIPanel::OfflineTipPanel,  UIPanel::SeedPanel,  UIPanel::SignPanel,  UIPanel::AdvertisementPanel,
      UIPanel::Chipsanel,        UIPanel::StoryPanel,
  };
  const std::vector<std::string> tables = AllTables();
  // Counts the panels really tested. Since missing tables are skipped, the loop could otherwise
  // pass without checking anything.
  int checked = 0;
  for (const std::string_view table : popUps) {
    // Panels still to be made are checked once they are in the configuration.
    if (std::ranges::find(tables, table) == tables.end()) continue;
    OpenHome();
    // Calls the first sample of the table, which puts the pop-up on screen over the home.
    SamplesOf(table).front()();
    RunSeconds(MotionSeconds);
    // The bottom bar opens the home again shortly after start, perhaps over a pop-up that plays.
    Views().OpenView(UIPanel::HomePanel);
    RunSeconds(MotionSeconds);
    const auto popUp = Views().GetView(table);
    const auto home = Views().GetView(UIPanel::HomePanel);
    ASSERT_TRUE(popUp && home) << table;
    EXPECT_GT(popUp->SortOrder(), home->SortOrder()) << table;
    // Everything is closed, so the next pop-up starts from a fresh home and its sort order owes
    // nothing to this round.
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
    ++checked;
  }
  EXPECT_GE(checked, 4);
}

TEST_F(HomeStoryTest, TheHomeOffersItsGuideSteps) {
  const Ref<HomePanel> home = OpenHome();
  ASSERT_TRUE(home);
  for (const Ref<GuideNode>& node : {home->GreenSeedEntryGuideNode(), home->GreenConsoleGuideNode(),
                                     home->BlueConsoleGuideNode(), home->RedConsoleGuideNode()}) {
    // Fatal, because the lines below dereference the node even to build their failure text.
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->HighlightTarget()) << node->GetNode().Name();
    EXPECT_FALSE(node->Tip.empty()) << node->GetNode().Name();
  }
}

}  // namespace
}  // namespace sprout
