/*
 * Checks how a feature goes from prepared, through an introduction story, to unlocked. Preparing a
 * feature sets its quest variables and queues a pop-up on the home; playing the pop-up shows the
 * story and then unlocks the feature. The tests share one fixture story and a reader that records
 * the line IDs shown, so skipped and repeated lines can both be seen. Simulated time has to run
 * before a queued introduction can play.
 */
#include "home/hub/HomePanel.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/FixtureStories.h"
#include "support/PanelTest.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

using Flow = FeatureUnlockFlow;

class FeatureUnlockFlowTest : public PanelTest {
 protected:
  FeatureUnlockFlowTest() {
    LoadAccount();
    // The three lines get consecutive IDs from 10, so a full showing reads as 10, 11, 12.
    _stories->Add("Story_Unlock_Comm", 10, {{"一"}, {"二"}, {"三"}});
    UseFixtureStories(_stories, _reader);
  }

  static int Var(const std::string& key) { return QuestManager::Instance()->GetQuestVar(key); }

  std::shared_ptr<FixtureStories> _stories = std::make_shared<FixtureStories>();
  std::shared_ptr<FixtureReader> _reader = std::make_shared<FixtureReader>();
};

TEST_F(FeatureUnlockFlowTest, AnIntroductionWatchedOnTheHomeUnlocksItsFeature) {
  Views().OpenView(UIPanel::HomePanel);
  RunSeconds(0.5);
  Flow::PrepareFeatureIntro(Flow::Comm);
  // No time runs between preparing and these checks: the feature must be visible and pending at
  // once, before its story plays.
  EXPECT_TRUE(Flow::IsFeatureVisible(Flow::Comm));
  EXPECT_TRUE(Flow::IsFeaturePendingIntro(Flow::Comm));
  RunSeconds(2);
  EXPECT_THAT(_reader->ShownLines, testing::ElementsAre(10, 11, 12));
  EXPECT_TRUE(Flow::IsFeatureUnlocked(Flow::Comm));
  EXPECT_FALSE(Flow::IsFeaturePendingIntro(Flow::Comm));
  EXPECT_EQ(Var("IntroProgress_Comm"), 0);

  // Once unlocked, nothing prepares it again.
  Flow::PrepareFeatureIntro(Flow::Comm);
  RunSeconds(1);
  EXPECT_EQ(_reader->ShownLines.size(), 3);
  EXPECT_EQ(Var("PendingIntro_Comm"), 0);
}

TEST_F(FeatureUnlockFlowTest, AnInterruptedIntroductionResumesAfterTheDialoguesWatched) {
  Flow::PrepareFeatureIntro(Flow::Comm);
  FeatureUnlockDefinition comm;
  ASSERT_TRUE(Flow::TryGetDefinition(Flow::Comm, comm));
  // Watched up to the third line, when the game went away.
  Flow::RecordIntroDialogComplete(Flow::Comm);
  Flow::RecordIntroDialogComplete(Flow::Comm);
  // Two finished dialogues mean that the story resumes at index 2, which is ID 10 + 2 = 12, the
  // only line shown below.
  EXPECT_EQ(Flow::GetIntroCompletedDialogCount(Flow::Comm), 2);
  const auto popUp = HomeAutoEventFactory::CreateFeatureUnlockIntroAutoEvent(comm);
  EXPECT_EQ(popUp->CoalesceKey, "HomeAutoEvent-FeatureUnlockIntro-Comm");
  ASSERT_TRUE(popUp->CanExecute());
  // The home is not opened in this test, so the pop-up is run by hand; the simulated second lets
  // its task finish.
  const Task<> play = popUp->ExecuteAsync();
  RunSeconds(1);
  EXPECT_FALSE(play.IsPending());
  EXPECT_THAT(_reader->ShownLines, testing::ElementsAre(12));
  EXPECT_TRUE(Flow::IsFeatureUnlocked(Flow::Comm));
  EXPECT_FALSE(popUp->CanExecute());
}

TEST_F(FeatureUnlockFlowTest, PreparingTwiceQueuesOneIntroduction) {
  Views().OpenView(UIPanel::HomePanel);
  RunSeconds(0.5);
  // A dialog over the home keeps the queue waiting.
  UIManagerExtend::OpenTip("稍等", nullptr);
  RunSeconds(0.5);
  Flow::PrepareFeatureIntro(Flow::Comm);
  Flow::PrepareFeatureIntro(Flow::Comm);
  EXPECT_EQ(HomePanel::SharedAutoEventRunner()->GetQueue(HomeAutoEventPriority::Normal).size(), 1);
}

TEST_F(FeatureUnlockFlowTest, DefinitionsAndUnknownKeys) {
  FeatureUnlockDefinition hybrid;
  ASSERT_TRUE(Flow::TryGetDefinition(Flow::Hybrid, hybrid));
  EXPECT_EQ(hybrid.StoryTag, "Unlock_zaojiao");
  EXPECT_EQ(hybrid.DisplayName, "杂交");

  // Filled in beforehand so that the check below proves a failed lookup clears all three fields.
  FeatureUnlockDefinition unknown{"x", "y", "z"};
  EXPECT_FALSE(Flow::TryGetDefinition("Garden", unknown));
  EXPECT_TRUE(unknown.FeatureKey.empty() && unknown.StoryTag.empty() && unknown.DisplayName.empty());
  ExpectWarning("[FeatureUnlockFlow] 未找到活动解锁定义：Garden");
  Flow::PrepareFeatureIntro("Garden");
  Flow::CompleteFeatureIntro("Garden");
  // An unset variable reads -1, so this shows that an unknown key left nothing behind.
  EXPECT_EQ(Var("Show_Garden"), -1);
  EXPECT_EQ(Var("Unlock_Garden"), -1);

  // Completing unlocks whether or not it was pending; only the value 1 counts.
  QuestManager::Instance()->SetQuestVar("PendingIntro_Rank", 2, false);
  EXPECT_FALSE(Flow::IsFeaturePendingIntro(Flow::Rank));
  Flow::CompleteFeatureIntro(Flow::Rank);
  EXPECT_TRUE(Flow::IsFeatureUnlocked(Flow::Rank));
  EXPECT_TRUE(Flow::IsFeatureVisible(Flow::Rank));
  // The show flag was never written, so here visibility follows from the unlock alone.
  EXPECT_EQ(Var("Show_Rank"), -1);
}

}  // namespace
}  // namespace sprout
