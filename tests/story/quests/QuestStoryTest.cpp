/*
 * Starts shipped quests by force, taps through their stories on the dialogue panel, restarts the
 * game midway and checks which line comes back, how often the lines were shown and where the quest
 * ended up. Three tests quit inside a start, a completion and a reward story; the fourth watches
 * the hub's mask while a reward story plays. Expected texts come from the shipped story table, and
 * displays are counted in the log across restarts, so the line at which a test quit counts twice.
 */
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "home/hub/HubAttrVisibilityController.h"
#include "story/dialogue/StoryManager.h"
#include "story/quests/view/QuestPanel.h"
#include "support/Finger.h"
#include "support/QuestTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::Not;

// The shipped quests whose stories play through the dialogue engine and its panel, as in the game: a quit in the middle
// of a start, completion or reward story resumes at the line it had reached, and nothing runs or pays twice.
class QuestStoryTest : public QuestTest {
 protected:
  QuestStoryTest() { PlayStoriesInTheDialogue(); }

  // The ids of a shipped story's lines, in order.
  static std::vector<int> LinesOf(std::string_view tag) {
    // A row whose StoryTable equals the tag starts a chain, and NextID leads on from it until it
    // is negative. An unknown tag gives an empty list, so the tests assert the size before they
    // index into it.
    const RofTable<RofStoryRow>& table = *RofManagerConfig::Instance()->RofStoryTable();
    std::vector<int> lines;
    for (const RofStoryRow& row : table.Rows()) {
      if (row.StoryTable != tag) continue;
      for (const RofStoryRow* line = &row; line; line = line->NextID < 0 ? nullptr : table.GetDataByID(line->NextID))
        lines.push_back(line->ID);
    }
    return lines;
  }
  static std::string Content(int line) {
    return RofManagerConfig::Instance()->RofStoryTable()->GetDataByID(line)->Content;
  }
  // The count is not reset by a restart: a line shown before the quit and again on resuming gives
  // 2.
  static int TimesShown(int line) { return CountLogged("播放对话: " + std::to_string(line)); }
  static bool OnScreen(int line) {
    // Looks for a text equal to the line's whole Content; a longer text that merely contains it
    // does not count.
    const std::vector<std::string> texts = ShownTexts();
    return std::ranges::find(texts, Content(line)) != texts.end();
  }
  // Lets the line on screen be typed out, then taps on.
  static void TapOn() {
    RunSeconds(2.5);
    Finger::Tap({540, 1300});
    RunFrames(2);
  }
  static void TapToTheEnd() {
    // A story stuck on a line ends the loop after 20 taps, about 50 seconds of game time, instead
    // of hanging the test. The caller's expectations then show that it did not finish.
    for (int taps = 0; StoryManager::Instance()->IsPlaying() && taps < 20; ++taps)
      TapOn();
    Settle();
  }
  void Restart() {
    SaveAndRestart();
    RunFrames(2);
  }
  // Passes over inactive items with the same id. An empty Ref means that the list shows no such
  // quest.
  static Ref<QuestItem> RowOf(int questId) {
    for (const Ref<QuestItem>& item :
         Views().GetViewModule<QuestPanel>(UIPanel::QuestPanel)->GetNode().GetComponentsInChildren<QuestItem>()) {
      if (item->QuestId() == questId && item->GetNode().IsActiveInHierarchy()) return item;
    }
    return {};
  }
  static void OpenTheList() {
    Views().OpenView(UIPanel::QuestPanel);
    RunSeconds(MotionSeconds);
    Settle();
  }
};

// While the start story plays, the quest keeps Active in PendingTargetState; once the story has
// ended, State is Active and PendingTargetState is back at -1, which means that nothing is
// waiting.
TEST_F(QuestStoryTest, AQuitInAStartStoryResumesAtItsLineInThePanel) {
  StartShipped();
  const std::vector<int> lines = LinesOf("Quest_11005_Start");
  ASSERT_GE(lines.size(), 3u);
  Quests().ForceAcceptQuest(11005);
  Settle();
  RunFrames(2);
  ASSERT_TRUE(OnScreen(lines[0]));
  TapOn();
  ASSERT_TRUE(OnScreen(lines[1]));
  EXPECT_EQ(Live(11005)->PendingTargetState, int(QuestState::Active));

  Restart();
  // The logged position counts from 0, so 1 is lines[1], the line that was on screen at the quit.
  EXPECT_EQ(CountLogged("[断点续播] 故事 'Quest_11005_Start' 从第 1 条对话恢复"), 1);
  EXPECT_TRUE(OnScreen(lines[1]));
  EXPECT_EQ(TimesShown(lines[0]), 1);
  TapToTheEnd();
  // With three lines the expected counts are 1, 2, 1: the resumed line is shown again, the one
  // before it is not, and the rest follow as usual.
  for (const int line : lines)
    EXPECT_EQ(TimesShown(line), line == lines[1] ? 2 : 1) << line;
  EXPECT_EQ(Live(11005)->State, QuestState::Active);
  EXPECT_EQ(Live(11005)->PendingTargetState, -1);
  EXPECT_FALSE(StoryManager::Instance()->IsPlaying());

  // A second restart, now with no story under way, shows that the ended story was also saved as
  // ended.
  Restart();
  Settle();
  EXPECT_FALSE(StoryManager::Instance()->IsPlaying()) << "an ended story does not play again";
}

// Here the quest is already Completed while its story plays. What the story holds back is the
// follow-up quest 11008, which must be absent until the last line has been tapped away.
TEST_F(QuestStoryTest, AQuitInACompletionStoryFinishesItAndThenStartsTheFollowUp) {
  StartShipped();
  const std::vector<int> lines = LinesOf("Quest_11007_Complete");
  ASSERT_GE(lines.size(), 2u);
  Quests().ForceAcceptQuest(11007);
  Settle();
  // These two variables are what quest 11007 waits for. Setting them completes it, and that brings
  // up the completion story.
  Quests().SetQuestVar("Unlock_CollectionRoom", 1, false);
  Quests().SetQuestVar("Main_10080_SavePlant", 1, false);
  Settle();
  RunFrames(2);
  ASSERT_TRUE(OnScreen(lines[0]));
  TapOn();
  ASSERT_TRUE(OnScreen(lines[1]));
  ASSERT_EQ(Live(11007)->State, QuestState::Completed);
  EXPECT_EQ(Live(11008), nullptr) << "its follow-up comes after the story";

  Restart();
  EXPECT_TRUE(OnScreen(lines[1]));
  TapToTheEnd();
  EXPECT_EQ(TimesShown(lines[0]), 1);
  EXPECT_EQ(TimesShown(lines.back()), 1);
  ASSERT_TRUE(Live(11008));
  EXPECT_EQ(Live(11007)->State, QuestState::Completed);
  EXPECT_EQ(Live(11007)->PendingTargetState, -1);
}

// Claims the same reward several times over, before and after a restart, and expects a single
// payment, a single entry in the history and one follow-up quest.
TEST_F(QuestStoryTest, AQuitInARewardStoryPaysOnceEvenAfterADoubleTapOnTheClaimButton) {
  StartShipped();
  const std::vector<int> lines = LinesOf("Quest_11001_Reward");
  ASSERT_GE(lines.size(), 3u);
  Quests().ForceAcceptQuest(11001);
  OpenTheList();
  ASSERT_EQ(Live(11001)->State, QuestState::Completed) << "opening the list is what it asks";
  const Ref<QuestItem> row = RowOf(11001);
  ASSERT_TRUE(row);
  const Node& claim = *row->GetNode().FindDescendant("Claim");
  // The second tap comes before the story's panel covers the button.
  claim.GetComponent<QButton>()->Clicked.Emit();
  Finger::Tap(claim);
  Finger::Tap(claim);
  RunFrames(2);
  ASSERT_TRUE(OnScreen(lines[0]));
  TapOn();
  TapOn();
  ASSERT_TRUE(OnScreen(lines[2]));
  EXPECT_EQ(Gold(), 0) << "the reward comes after its story";

  Restart();
  EXPECT_TRUE(OnScreen(lines[2]));
  // One more claim while the resumed story is on screen. It must not add a payment to the one that
  // comes when the story ends.
  Quests().SubmitQuest(Live(11001), {});
  TapToTheEnd();
  for (const int line : lines)
    EXPECT_EQ(TimesShown(line), line == lines[2] ? 2 : 1) << line;
  EXPECT_THAT(Gold(), OnePayment());
  // A paid quest leaves the live quests, and the history counts it once.
  EXPECT_EQ(Live(11001), nullptr);
  EXPECT_EQ(Package().HistoryCompleteQuestIds.GetValue(11001), 1);
  ASSERT_TRUE(Live(11002)) << "its follow-up";

  // Once paid, a further restart must neither replay the story nor pay again.
  Restart();
  Settle();
  EXPECT_FALSE(StoryManager::Instance()->IsPlaying());
  EXPECT_THAT(Gold(), OnePayment());
}

TEST_F(QuestStoryTest, TheHubKeepsTheListsMaskWhileARewardStoryIsOnScreen) {
  StartShipped();
  Views().OpenView(UIPanel::UserInfoPanel);
  Quests().ForceAcceptQuest(11001);
  OpenTheList();
  // Looks the controller up anew at each call. It lives in UserInfoPanel, which therefore has to
  // be opened before the first use.
  const auto hub = [] {
    return Views().GetView(UIPanel::UserInfoPanel)->GetNode().GetComponentInChildren<HubAttrVisibilityController>();
  };
  // The counters and the bottom bar, and none of the side buttons or the heat gauge.
  constexpr EHubAttr listMask = EHubAttr::Money | EHubAttr::Point | EHubAttr::DownHub;
  ASSERT_EQ(hub()->Current, listMask);
  Finger::Tap(*RowOf(11001)->GetNode().FindDescendant("Claim"));
  RunFrames(2);
  ASSERT_TRUE(StoryManager::Instance()->IsPlaying());
  // The mask is checked before each tap, so that a line which brings the side buttons back is
  // named in the failure. Ten lines are the limit if the story does not end.
  for (int line = 0; StoryManager::Instance()->IsPlaying() && line < 10; ++line) {
    EXPECT_EQ(hub()->Current, listMask) << "the side buttons stay off the list, line " << line;
    TapOn();
  }
  Settle();
  EXPECT_EQ(hub()->Current, listMask);
  Views().CloseView(UIPanel::QuestPanel);
  RunSeconds(MotionSeconds);
  EXPECT_EQ(hub()->Current, EHubAttr::FullNormal) << "and come back when it closes";
}

}  // namespace
}  // namespace sprout
