/*
 * Runs the small developer scenes one by one and checks what they show, log and count. Input goes
 * in as driver commands, and results come back from the texts on screen, from the log, or straight
 * from the scene's controller found in the tree. Expectations on timing rely on the clock moving
 * only with the run commands, so two taps in a row fall at the same moment of play.
 */
#include "app/Game.h"
#include "devtools/testscenes/CarditChandongJellyShakeTestController.h"
#include "devtools/testscenes/CarditFallFreeFallLoopTest.h"
#include "devtools/testscenes/CollectionRoomSocialHeaderPreviewController.h"
#include "devtools/testscenes/RadarChartTestController.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/graphics/Canvas.h"
#include "support/PlayTest.h"

namespace sprout {
namespace {

using testing::IsSupersetOf;

class TestScenesTest : public PlayTest {
 protected:
  // The texts on screen that read so.
  int CountTexts(std::string_view text) {
    int count = 0;
    // The document is kept in a variable because indexing it yields a reference into it, which
    // must stay valid for the whole loop. Only texts equal to the whole string count, so "Name0"
    // does not match a longer label.
    const nlohmann::json sight = Do("look");
    for (const nlohmann::json& shown : sight["texts"])
      count += shown["text"].get<std::string>() == text;
    return count;
  }
  // The scroll test's rows from the top: each text and the path of its row.
  std::vector<std::pair<std::string, std::string>> ScrollRows() {
    // The top edge comes first in the tuple, so a plain sort puts the rows in screen order
    // whatever order the driver lists them in; equal tops fall back to text and then path.
    std::vector<std::tuple<int, std::string, std::string>> rows;
    const nlohmann::json sight = Do("look");
    for (const nlohmann::json& shown : sight["texts"]) {
      const std::string path = shown["path"];
      // A row's own label is kept, while the labels on button faces inside it end in "Face/Text"
      // and are left out.
      if (!path.ends_with("/Text") || path.ends_with("Face/Text")) continue;
      const std::array<int, 4> rect = shown["rect"];
      // Dropping the five characters of "/Text" leaves the path of the row: "List/Row/Text"
      // becomes "List/Row".
      rows.emplace_back(rect[1], shown["text"], path.substr(0, path.size() - 5));
    }
    std::ranges::sort(rows);
    std::vector<std::pair<std::string, std::string>> ordered;
    for (const auto& [top, text, row] : rows)
      ordered.emplace_back(text, row);
    return ordered;
  }
  // The first six of them.
  std::vector<std::string> ScrollTexts() {
    std::vector<std::string> texts;
    for (const auto& [text, row] : ScrollRows())
      texts.push_back(text);
    // The smaller of the two sizes is taken because resize would otherwise pad a short list with
    // empty strings.
    texts.resize(std::min<size_t>(texts.size(), 6));
    return texts;
  }
  void TapOnFirstRow(std::string_view button) {
    const auto rows = ScrollRows();
    // This check leaves only the helper, not the calling test, but it keeps front() from being
    // called on an empty list.
    ASSERT_FALSE(rows.empty());
    const std::string& row = rows.front().second;
    // Only the last part of the row's path goes into the tap, so "List/Row" with "Create" gives
    // "Row/Create". Without a slash the whole path is used, as npos + 1 wraps round to 0.
    Do(fmt::format("tap {}/{}", row.substr(row.rfind('/') + 1), button));
    Do("run 1");
  }
};

TEST_F(TestScenesTest, EveryTestSceneIsListedAndRunsWithNothingMissing) {
  const std::vector<std::string> scenes = {"json", "ranking", "scroll", "radar", "cursor", "header", "fall", "jelly"};
  Launch("json");
  // Further developer scenes may exist without failing this; a new test scene has to be added to
  // the list above to be run here.
  EXPECT_THAT(DeveloperSceneNames(), IsSupersetOf(scenes));
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    Launch(scene);
    Do("run 2");
    ExpectSoundScreen();
  }
}

TEST_F(TestScenesTest, TheJsonSelfTestPassesEveryCheck) {
  Launch("json");
  Do("run 0.5");
  EXPECT_EQ(CountLogged("========== QJson 综合测试开始 =========="), 1);
  EXPECT_EQ(CountLogged("[FAIL]"), 0);
  EXPECT_EQ(CountLogged("========== QJson 测试完成: 通过 "), 1);
  EXPECT_EQ(CountLogged(", 失败 0 =========="), 1);
  // The single PASS lines are counted as well as the summary, so a check that is skipped or a
  // total that disagrees with the lines shows up. Adding a check to the self test means changing
  // 158 in both places.
  EXPECT_EQ(CountLogged("[PASS] "), 158);
  EXPECT_EQ(CountLogged("QJson 测试完成: 通过 158, 失败 0"), 1);
}

TEST_F(TestScenesTest, TheRankingSampleShowsTenRowsAtEachOpening) {
  Launch("ranking");
  Do("run 1");
  EXPECT_EQ(CountTexts("MyName"), 1);
  EXPECT_EQ(CountTexts("MyScore"), 1);
  EXPECT_EQ(CountTexts("Name0"), 1);
  EXPECT_EQ(CountTexts("Score3"), 1);
  // The first dummy row and the player's own both stand at place 0.
  EXPECT_EQ(CountTexts("第0名"), 2);
  Do("tap Close");
  Do("run 1");
  EXPECT_EQ(CountTexts("MyName"), 0);
  // The second opening must show each row once again: rows left over from the first would double
  // these counts.
  Do("tap Open");
  Do("run 1");
  EXPECT_EQ(CountTexts("Name0"), 1);
  EXPECT_EQ(CountTexts("第0名"), 2);
  ExpectSoundScreen();
}

TEST_F(TestScenesTest, AScrollRowCopiesItselfAboveAndDeletesItself) {
  Launch("scroll");
  Do("run 1");
  ASSERT_THAT(ScrollTexts(), testing::ElementsAre("abc", "番茄", "向日葵", "薄荷", "仙人掌", "蒲公英"));
  TapOnFirstRow("Create");
  EXPECT_THAT(ScrollTexts(), testing::ElementsAre("abc1", "abc", "番茄", "向日葵", "薄荷", "仙人掌"));
  // The copy is the first row now, and copies itself in turn.
  TapOnFirstRow("Create");
  EXPECT_THAT(ScrollTexts(), testing::ElementsAre("abc11", "abc1", "abc", "番茄", "向日葵", "薄荷"));
  TapOnFirstRow("Delete");
  EXPECT_THAT(ScrollTexts(), testing::ElementsAre("abc1", "abc", "番茄", "向日葵", "薄荷", "仙人掌"));
  ExpectSoundScreen();
}

TEST_F(TestScenesTest, TheRadarTestStepsItsEaseAndItsAxes) {
  Launch("radar");
  Do("run 0.5");
  const auto test = SceneTree::Get().FindComponent<RadarChartTestController>();
  const auto chart = SceneTree::Get().FindComponent<RadarChartGraphic>();
  ASSERT_TRUE(test && chart);
  std::vector<Ease> eases;
  for (int press = 0; press < 5; ++press) {
    Do("tap 切换缓动函数");
    // The ease is read after each press, so the list begins with the one that the first press
    // leads to.
    eases.push_back(test->EaseMethod());
  }
  EXPECT_THAT(eases,
              testing::ElementsAre(Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::Linear, Ease::OutQuad));

  // The first axis at its maximum drops to its minimum; the next press on it rises by a fifth of the range.
  chart->SetValue(0, 100);
  Do("tap 递增测试");
  Do("run 1");
  EXPECT_FLOAT_EQ(chart->GetValue(0), 0);
  EXPECT_EQ(CountLogged("[RadarChart Test] 维度 0 (外观): 100.0 -> 0.0"), 1);
  // The first press took axis 0, the next four take axes 1 to 4, and the fifth comes back to axis
  // 0, raising it from 0 by 100 / 5 to 20. The run that follows lets the chart reach its values
  // before they are read.
  for (int press = 0; press < 5; ++press)
    Do("tap 递增测试");
  Do("run 1");
  EXPECT_FLOAT_EQ(chart->GetValue(0), 20);
  // The third axis runs to 120.
  EXPECT_FLOAT_EQ(chart->GetValue(2), 119);

  Do("tap 切换标签显示");
  EXPECT_EQ(CountLogged("[RadarChart Test] 标签显示: False"), 1);
  Do("tap 打印当前数据");
  EXPECT_EQ(CountLogged("[1] 口感: 68.0 (范围: 0~100, 基准: 80, "), 1);
  ExpectSoundScreen();
}

TEST_F(TestScenesTest, TheCursorArrivesBeforeTheLogicAndIgnoresPressesOnTheWay) {
  Launch("cursor");
  Do("run 0.5");
  EXPECT_EQ(TextAt("Status/Text"), "Phase 1 ready: move cursor first, run logic after arrival.");
  Do("tap Move To Left");
  // The second press comes while the cursor travels.
  Do("tap Move To Right");
  Do("run 1");
  // The first press wins: its logic runs once on arrival, and the press made on the way is
  // dropped, not queued.
  EXPECT_EQ(TextAt("Status/Text"), "Mock logic executed: Local Target Left");
  EXPECT_EQ(CountLogged("mock logic runs now: Local Target Left"), 1);
  EXPECT_EQ(CountLogged("mock logic runs now: Local Target Right"), 0);
  Do("tap Run Sequence");
  EXPECT_EQ(TextAt("Status/Text"), "Moving to: Local Target Left");
  Do("run 3");
  EXPECT_EQ(TextAt("Status/Text"), "Sequence finished.");
  EXPECT_EQ(CountLogged("mock logic runs now: Fullscreen Anchor"), 1);
}

TEST_F(TestScenesTest, TheHeaderPreviewShowsAtMostTwentyLikers) {
  Launch("header");
  Do("run 0.5");
  const auto preview = SceneTree::Get().FindComponent<CollectionRoomSocialHeaderPreviewController>();
  ASSERT_TRUE(preview);
  ASSERT_EQ(preview->PreviewLikes().size(), 20u);
  EXPECT_EQ(preview->PreviewLikes()[0].PlayerId, "preview_like_user_1");
  EXPECT_EQ(preview->PreviewLikes()[19].CreatedAt, "2026-04-15 10:19:00");
  EXPECT_EQ(preview->DisplayedLikeCount(), 20);

  // The count is clamped to 0 to 20 when the preview is rebuilt, so 35 gives 20 entries and -4
  // gives none. Setting the field alone changes nothing until PreviewOwner is called.
  preview->RecentLikeCount = 35;
  preview->PreviewOwner();
  EXPECT_EQ(preview->PreviewLikes().size(), 20u);
  preview->RecentLikeCount = -4;
  preview->PreviewOwner();
  EXPECT_TRUE(preview->PreviewLikes().empty());
  EXPECT_EQ(preview->DisplayedLikeCount(), 0);

  // Unsynced, a visitor's like and unlike move the count, never below 0.
  preview->SyncDisplayLikeCountWithRecentLikeCount = false;
  preview->LikeCount = 0;
  Do("tap Visitor");
  Do("run 0.5");
  Do("tap VisitorLikeButton");
  EXPECT_TRUE(preview->VisitorLikedByMe);
  EXPECT_EQ(preview->LikeCount, 1);
  Do("run 0.5");
  Do("tap VisitorLikeButton");
  EXPECT_FALSE(preview->VisitorLikedByMe);
  EXPECT_EQ(preview->LikeCount, 0);
  // While the visitor is marked busy the handler must return without changing the like. It is
  // called directly, so the result does not depend on whether the button can be tapped.
  preview->VisitorBusy = true;
  preview->OnVisitorLike();
  EXPECT_FALSE(preview->VisitorLikedByMe);
  ExpectSoundScreen();
}

TEST_F(TestScenesTest, TheFallLoopFinishesItsRoundBeforeStoppingAndCountsOn) {
  Launch("fall");
  Do("run 0.5");
  EXPECT_EQ(TextAt("ToggleButton/Text"), "开始循环预览");
  Do("tap ToggleButton");
  EXPECT_EQ(TextAt("ToggleButton/Text"), "停止循环预览");
  EXPECT_EQ(TextAt("Status/Text"), "第 1 轮：卡牌已排好，准备掉落。");
  // The dealt row shows every card whole.
  Do("run 0.1");
  const Rect screen = ScreenBounds(*SceneTree::Get().FindByName("CarditFallTestCanvas"));
  for (int index = 0; index < 7; ++index) {
    // Card names carry the round and then the index from 0 to 6, which is how the checks further
    // down tell the cards of round 1 from those of round 2.
    const Ref<Node> card = SceneTree::Get().FindByName(fmt::format("CarditFallTestCard_1_{}", index));
    ASSERT_TRUE(card) << index;
    const Rect bounds = ScreenBounds(*card);
    EXPECT_GE(bounds.Min.x, screen.Min.x) << index;
    EXPECT_LE(bounds.Max.x, screen.Max.x) << index;
  }
  Do("run 0.4");
  EXPECT_EQ(TextAt("Status/Text"), "第 1 轮：卡牌自由掉落中...");
  // A tap during the fall only asks for the stop. The round plays to its end, and then its cards
  // are removed and the button offers the start again.
  Do("tap ToggleButton");
  EXPECT_EQ(TextAt("Status/Text"), "当前轮次播放完毕后停止。");
  Do("run 2");
  EXPECT_EQ(TextAt("Status/Text"), "循环预览已停止，可再次点击开始。");
  EXPECT_EQ(TextAt("ToggleButton/Text"), "开始循环预览");
  EXPECT_FALSE(SceneTree::Get().FindByName("CarditFallTestCard_1_0"));
  Do("tap ToggleButton");
  // The round number goes on from the stopped loop instead of returning to 1.
  EXPECT_EQ(TextAt("Status/Text"), "第 2 轮：卡牌已排好，准备掉落。");
  EXPECT_TRUE(SceneTree::Get().FindByName("CarditFallTestCard_2_6"));
  EXPECT_EQ(SceneTree::Get().FindComponent<CarditFallFreeFallLoopTest>()->RoundIndex(), 2);
}

// Started again while its last round still falls, the loop plays on: no second loop deals over the falling cards.
TEST_F(TestScenesTest, TheFallLoopStartedAgainDuringItsLastRoundRunsOnce) {
  Launch("fall");
  Do("run 0.5");
  Do("tap ToggleButton");
  Do("run 0.6");
  ASSERT_EQ(TextAt("Status/Text"), "第 1 轮：卡牌自由掉落中...");
  // The first tap asks for the stop and the second takes it back, with no time between them, while
  // the cards of round 1 are still falling.
  Do("tap ToggleButton");
  Do("tap ToggleButton");
  EXPECT_EQ(TextAt("ToggleButton/Text"), "停止循环预览");
  const Ref<Node> cardRoot = SceneTree::Get().FindByName("CardRoot");
  ASSERT_TRUE(cardRoot);
  int lastRound = 1;
  // 360 steps of 0.016 s make about 5.8 s of play, long enough for the third round to begin.
  // Checking at every step catches a second loop even if its cards overlap the first's only
  // briefly.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Do("run 0.016");
    // One round deals seven cards, so more children than that would mean two rounds on the table
    // at once.
    EXPECT_LE(cardRoot->ChildCount(), 7) << "at frame " << frame;
    const std::string status = TextAt("Status/Text").value_or("");
    // The round is the first number in the status, 3 in "第 3 轮". A status without a digit says
    // nothing about the round and is passed over.
    const size_t number = status.find_first_of("0123456789");
    if (number == status.npos) continue;
    const int round = std::stoi(status.substr(number));
    // Two loops running side by side could show an older round after a newer one, so the number
    // may stay or rise but never fall.
    EXPECT_GE(round, lastRound) << status << " at frame " << frame;
    lastRound = std::max(lastRound, round);
  }
  EXPECT_GE(lastRound, 3);
  EXPECT_EQ(SceneTree::Get().FindComponent<CarditFallFreeFallLoopTest>()->RoundIndex(), lastRound);
}

TEST_F(TestScenesTest, AJellyKeyStopsTheLoopAndARebuildRestartsIt) {
  Launch("jelly");
  Do("run 0.5");
  const auto jelly = SceneTree::Get().FindComponent<CarditChandongJellyShakeTestController>();
  ASSERT_TRUE(jelly);
  EXPECT_TRUE(jelly->IsLoopRunning());
  EXPECT_EQ(CountLogged("Loop preview started."), 1);
  Do("key 2");
  Do("run 0.1");
  EXPECT_FALSE(jelly->IsLoopRunning());
  EXPECT_EQ(CountLogged("Play medium shake."), 1);
  Do("key space");
  Do("run 0.1");
  EXPECT_TRUE(jelly->IsLoopRunning());
  // The sequence counts the starts of the loop: 1 when the scene opened, 2 for the space key, and
  // 3 for the rebuild below.
  EXPECT_EQ(jelly->LoopSequence(), 2);
  // The effect is remembered so that the rebuild can be seen to make a new one, not just restart
  // the old.
  const Ref<CardJellyShakeEffect> before = jelly->ShakeEffect();
  Do("key r");
  Do("run 0.1");
  EXPECT_TRUE(jelly->IsLoopRunning());
  EXPECT_EQ(jelly->LoopSequence(), 3);
  EXPECT_TRUE(jelly->ShakeEffect());
  EXPECT_NE(jelly->ShakeEffect().Get(), before.Get());
  Do("key space");
  Do("run 0.1");
  EXPECT_FALSE(jelly->IsLoopRunning());
  EXPECT_EQ(CountLogged("Loop preview stopped."), 1);
  ExpectSoundScreen();
}

}  // namespace
}  // namespace sprout
