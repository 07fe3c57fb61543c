/*
 * Drives the rank change panel and the ranking panel through the view stack, as a player would
 * meet them, and reads the results back from labels, node states and sounds. A test prepares its
 * input first, either a pending upgrade or a scripted board provider, because the panels take it
 * up while opening. It then runs the clock for a chosen time, so the checks fall before, at or
 * after a given moment of an animation. Most closings are followed by MotionSeconds, which lets
 * the closing motion end before the next check or opening.
 */
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/screens/BagItem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "institute/ranking/LocalRankingBoardProvider.h"
#include "institute/ranking/RankingService.h"
#include "institute/ranking/screens/RankPanel.h"
#include "institute/ranking/screens/RankingCollectionGateway.h"
#include "institute/ranking/screens/RankingPanel.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/PlantInventoryData.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::Not;

// Answers every board with the rows a test gives it, and counts what it is asked.
class ScriptedBoards : public IRankingBoardProvider {
 public:
  // Finishes at once and leaves Asked alone, so that list holds board requests only.
  Task<> SyncCurrentScoreAsync(RankingBoardType, RankingPlayerProfile) override { co_return; }
  Task<std::shared_ptr<RankingResult>> GetNationalLeaderboardAsync(RankingRequest request,
                                                                   RankingPlayerProfile) override {
    co_return Answer(request);
  }
  Task<std::shared_ptr<RankingResult>> GetMonthlyLeaderboardAsync(RankingRequest request,
                                                                  RankingPlayerProfile) override {
    co_return Answer(request);
  }
  Task<std::shared_ptr<RankingResult>> GetFriendLeaderboardAsync(RankingRequest request,
                                                                 RankingPlayerProfile) override {
    co_return Answer(request);
  }

  std::shared_ptr<RankingResult> Answer(const RankingRequest& request) {
    // Recorded before the possible throw, so a request that fails is counted too.
    Asked.push_back(request.BoardType);
    if (Fails) throw std::runtime_error("榜单坏了");
    // A copy, so that setting Limit does not alter the script. The rows are shared pointers,
    // though, and every answer hands out the same row objects.
    auto result = std::make_shared<RankingResult>(Result);
    result->Limit = request.Limit;
    return result;
  }

  // Read at each request, so a test can change it between two openings and see the new rows only
  // once the panel asks again.
  RankingResult Result;
  bool Fails = false;
  std::vector<RankingBoardType> Asked;
};

// A place of 0 makes a row that is off the board, because IsOnLeaderboard follows from place > 0.
std::shared_ptr<RankingEntryData> Row(std::string name, int place, bool canVisit = true) {
  auto row = std::make_shared<RankingEntryData>();
  // The id has to be built before the next line moves the name away.
  row->PlayerId = "id-" + name;
  row->PlayerName = std::move(name);
  row->RankIndex = place;
  row->IsOnLeaderboard = place > 0;
  row->CanViewCollection = canVisit;
  row->RankDisplayText = "黄金(1200粉丝)";
  row->RankTier = EResearchRank::Gold;
  return row;
}

class RankScreensTest : public PanelTest {
 protected:
  RankScreensTest() { LoadAccount(); }

  static Ref<RankPanel> OpenRank(int oldRank, int oldLevel, int newRank, int newLevel) {
    // Set before the view opens, because the panel reads the change during its opening and uses it
    // up. Without one the panel closes itself.
    ResearchInstituteMgr::Instance()->PendingUpgrade =
        UpgradeCacheData{.OldRank = oldRank, .NewRank = newRank, .OldLevel = oldLevel, .NewLevel = newLevel};
    Views().OpenView(UIPanel::RankPanel);
    return Views().GetViewModule<RankPanel>(UIPanel::RankPanel);
  }
  // Throws when the path finds nothing, so a renamed node fails the test with its path in the
  // message instead of a null dereference.
  static Node& At(std::string_view table, std::string_view path) {
    const Ref<Node> node = Views().GetView(table)->GetNode().Find(path);
    if (!node) throw std::runtime_error("no node at " + std::string(path));
    return *node;
  }
  static std::string Text(std::string_view table, std::string_view path) {
    return At(table, path).GetComponent<Label>()->Text();
  }
  // Asks for the whole chain of parents, so a node that is itself active under a hidden parent
  // counts as not shown.
  static bool Shows(std::string_view table, std::string_view path) { return At(table, path).IsActiveInHierarchy(); }

  // Call this before opening the ranking panel, or the first board comes from another provider.
  // The service and the test share the object, so later changes to Result or Fails reach the next
  // request.
  std::shared_ptr<ScriptedBoards> UseBoards() {
    auto boards = std::make_shared<ScriptedBoards>();
    RankingService::Instance()->OnlineProvider = boards;
    return boards;
  }
};

TEST_F(RankScreensTest, APromotionShowsTheOldBadgeThenTheNewAtThePeakAndClosesAfterASecond) {
  const Ref<RankPanel> panel = OpenRank(2, 0, 3, 0);
  ASSERT_TRUE(panel);
  // Opening has already consumed the upgrade, so it cannot be shown a second time.
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->HasPendingUpgrade());
  EXPECT_EQ(Text(UIPanel::RankPanel, "Heading"), "段位晋升");
  EXPECT_EQ(Text(UIPanel::RankPanel, "Badge/Name/Text"), "黄金");
  EXPECT_FALSE(Shows(UIPanel::RankPanel, "Badge/Rays"));
  // By 0.3 seconds the flash has passed its peak, where the name changes from rank 2 to rank 3 and
  // the rays appear. The brightness is still above 1 here and is back at 1 by 0.8 seconds.
  RunSeconds(0.3);
  EXPECT_TRUE(panel->HasReachedPeak());
  EXPECT_EQ(Text(UIPanel::RankPanel, "Badge/Name/Text"), "铂金");
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_Rank_Upgrade_02));
  EXPECT_TRUE(Shows(UIPanel::RankPanel, "Badge/Rays"));
  EXPECT_GT(panel->MaterialInstance()->GetFloat("_Brightness"), 1);

  // Before a second has passed, closing is refused.
  RunSeconds(0.5);
  EXPECT_FALSE(Shows(UIPanel::RankPanel, "Buttons/Close"));
  EXPECT_FLOAT_EQ(panel->MaterialInstance()->GetFloat("_Brightness"), 1);
  // This makes 1.1 seconds since the opening, just past the limit.
  RunSeconds(0.3);
  EXPECT_TRUE(panel->CanClose());
  EXPECT_TRUE(Shows(UIPanel::RankPanel, "Buttons/Close"));
  EXPECT_TRUE(Shows(UIPanel::RankPanel, "Buttons/Share"));
  Finger::Tap(At(UIPanel::RankPanel, "Buttons/Close"));
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::RankPanel));
}

TEST_F(RankScreensTest, ADemotionFailsAtOnceAndSwapsWithoutTheCelebration) {
  const Ref<RankPanel> panel = OpenRank(3, 0, 2, 0);
  EXPECT_EQ(Text(UIPanel::RankPanel, "Heading"), "段位降级");
  // Checked before any time has run, so the fail sound must come from the opening itself and not
  // from the peak.
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_CommonFail));
  // Long enough for the badge to have changed to the lower rank, so the missing rays and upgrade
  // sound are not merely late.
  RunSeconds(0.6);
  EXPECT_EQ(Text(UIPanel::RankPanel, "Badge/Name/Text"), "黄金");
  EXPECT_THAT(SoundingEffects(), Not(Contains(SeAudio::Gameplay_Rank_Upgrade_02)));
  EXPECT_FALSE(Shows(UIPanel::RankPanel, "Badge/Rays"));
}

TEST_F(RankScreensTest, AtTheTopRankTheStarsDecideAndSwellOnlyWithinIt) {
  const struct {
    int OldRank, OldLevel, NewRank, NewLevel;
    const char* Heading;
    bool Swells;
  } cases[] = {
      {7, 3, 7, 4, "段位晋升", true},
      {7, 4, 7, 3, "段位降级", false},
      {6, 0, 7, 1, "段位晋升", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.OldLevel);
    const Ref<RankPanel> panel = OpenRank(c.OldRank, c.OldLevel, c.NewRank, c.NewLevel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Text(UIPanel::RankPanel, "Heading"), c.Heading);
    // Just after the peak, while a swelling number is still larger than its normal size. A later
    // check would find the scale back at rest.
    RunSeconds(0.35);
    EXPECT_TRUE(Shows(UIPanel::RankPanel, "Badge/Stars"));
    EXPECT_EQ(Text(UIPanel::RankPanel, "Badge/Stars/Number"), std::to_string(c.NewLevel));
    EXPECT_EQ(At(UIPanel::RankPanel, "Badge/Stars/Number").LocalScale().x > 1.01f, c.Swells) << c.OldRank;
    // Runs past the second in which closing is refused, then closes the view, so that the next
    // case gets a fresh opening.
    RunSeconds(1);
    Views().CloseView(UIPanel::RankPanel);
    RunSeconds(MotionSeconds);
  }
}

TEST_F(RankScreensTest, ASlowFrameOverThePeakStillShowsTheNewRank) {
  const Ref<RankPanel> panel = OpenRank(1, 0, 2, 0);
  // One ordinary frame starts the flash, so the long frame that follows lands in the middle of it.
  RunFrames(1);
  // The longest frame there is, which carries the flash from before its peak to well past it.
  FrameLoop::Get().RunFrame(FrameLoop::LongestFrame);
  // The long frame alone does not count as reaching the peak. The frames after it do, so the new
  // name and the rays are delayed but not lost.
  EXPECT_FALSE(panel->HasReachedPeak());
  RunSeconds(0.2);
  EXPECT_TRUE(panel->HasReachedPeak());
  EXPECT_EQ(Text(UIPanel::RankPanel, "Badge/Name/Text"), "黄金");
  EXPECT_TRUE(Shows(UIPanel::RankPanel, "Badge/Rays"));
}

TEST_F(RankScreensTest, WithNoChangeItClosesInsideItsOwnOpening) {
  ResearchInstituteMgr::Instance()->PendingUpgrade.reset();
  Views().OpenView(UIPanel::RankPanel);
  // Checked without running a frame, since the panel has to close within the OpenView call.
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::RankPanel));
  // Time runs on so that anything the opening had scheduled gets its turn after the close.
  RunSeconds(MotionSeconds);
}

TEST_F(RankScreensTest, ClosingDuringTheFlashLeavesNoButtonsBehind) {
  const Ref<RankPanel> panel = OpenRank(2, 0, 3, 0);
  // At 0.1 seconds the flash is still before its peak, so both the peak and the buttons are yet to
  // come.
  RunSeconds(0.1);
  Views().CloseView(UIPanel::RankPanel);
  // Passes the moment at which the buttons would have appeared had the panel stayed open.
  RunSeconds(1.5);
  // The reference may no longer hold a panel after the close, and then there is nothing left to
  // check.
  if (panel) EXPECT_FALSE(panel->CanClose());
}

TEST_F(RankScreensTest, TheRankingScreenOpensOnTheNationalBoardAndCachesEachBoardOnce) {
  const std::shared_ptr<ScriptedBoards> boards = UseBoards();
  boards->Result.TopEntries = {Row("甲", 1), Row("乙", 2), Row("丙", 3), Row("丁", 4, false)};
  // Place 0 puts the player off the board, which the panel writes as "--" and "未上榜" in place of a
  // number.
  boards->Result.SelfEntry = Row("我", 0, false);
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  const Ref<RankingPanel> panel = Views().GetViewModule<RankingPanel>(UIPanel::RankingPanel);
  EXPECT_EQ(panel->CurrentBoard(), RankingBoardType::National);
  // Opening the screen also advances the quest that waits for it.
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_11050_OpenRanking"), 1);
  const std::vector<std::string> texts = ShownTexts();
  EXPECT_THAT(texts, testing::IsSupersetOf({"总榜", "甲", "丁", "4", "--", "未上榜", "我"}));
  // The offline caption belongs to generated boards and must stay away when the online provider
  // answers.
  EXPECT_THAT(texts, Not(Contains("离线榜单：由本机生成")));

  panel->OnClickMonthlyBoard();
  RunSeconds(0.3);
  EXPECT_THAT(ShownTexts(), Contains("月榜"));
  panel->OnClickNationalBoard();
  // Both clicks on the national board are served from the cache, so the provider sees one request
  // for each of the two boards.
  panel->OnClickNationalBoard();
  RunSeconds(0.3);
  EXPECT_THAT(boards->Asked, testing::ElementsAre(RankingBoardType::National, RankingBoardType::Monthly));

  // A new opening starts again with an empty cache.
  Views().CloseView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  boards->Result.SelfEntry = Row("我", 7, false);
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  // Two requests from the first opening and one from this one. The new place 7 could not appear if
  // the old result were still cached.
  EXPECT_EQ(boards->Asked.size(), 3);
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"7", "第7名"}));
}

TEST_F(RankScreensTest, ABoardThatFailsToLoadSaysSoAndIsAskedAgainLater) {
  const std::shared_ptr<ScriptedBoards> boards = UseBoards();
  boards->Fails = true;
  // Announced before the view opens, because the error is logged while the first board loads.
  ExpectError("排行榜刷新失败: 榜单坏了");
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  const Ref<RankingPanel> panel = Views().GetViewModule<RankingPanel>(UIPanel::RankingPanel);
  EXPECT_FALSE(panel->CurrentResult());
  EXPECT_THAT(ShownTexts(), Contains("排行榜加载失败，请稍后重试"));
  // Without a result there is no entry for the player, so that row is hidden and does not show old
  // or empty text.
  EXPECT_FALSE(NodeOf(UIPanel::RankingPanel, "Mine").IsActiveSelf());

  boards->Fails = false;
  boards->Result.TopEntries = {Row("甲", 1)};
  panel->OnClickMonthlyBoard();
  // Clicked with no time between the two, so the national board must be the one left showing. A
  // failed load is not cached, which makes three requests: the failed national one, the monthly
  // one and the national one again.
  panel->OnClickNationalBoard();
  RunSeconds(0.3);
  EXPECT_EQ(boards->Asked.size(), 3);
  EXPECT_THAT(ShownTexts(), Contains("甲"));
  EXPECT_THAT(ShownTexts(), Not(Contains("排行榜加载失败，请稍后重试")));
}

TEST_F(RankScreensTest, OffAPhoneTheScreenShowsGeneratedBoardsAndSaysSo) {
  // No scripted provider is set here, so the panel falls back to boards generated on the device.
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  const Ref<RankingPanel> panel = Views().GetViewModule<RankingPanel>(UIPanel::RankingPanel);
  EXPECT_THAT(ShownTexts(), Contains("离线榜单：由本机生成"));
  for (const RankingBoardType board :
       {RankingBoardType::Monthly, RankingBoardType::Friend, RankingBoardType::HighScore}) {
    panel->SwitchBoard(board);
    RunSeconds(0.3);
    ASSERT_TRUE(panel->CurrentResult());
    EXPECT_FALSE(panel->CurrentResult()->TopEntries.empty());
  }
}

// A taller phone gives the list its extra height, so that more rows are seen, and the player's own row stays below it.
// Whatever the height, the row that the list's foot cuts fades out there, and the offline caption has a band of its
// own between the list and the player's row.
TEST_F(RankScreensTest, ATallerScreenShowsMoreRowsOfTheBoard) {
  std::vector<float> listHeights;
  for (const int height : {1920, 2400}) {
    // Set before the view opens, so that the layout is made for this height from the start.
    Screen::Get().SetWindowPixels({1080, height});
    Views().OpenView(UIPanel::RankingPanel);
    RunSeconds(MotionSeconds);
    const Rect list = ScreenBounds(At(UIPanel::RankingPanel, "Window/Body/List"));
    const Rect mine = ScreenBounds(At(UIPanel::RankingPanel, "Window/Body/Mine"));
    EXPECT_TRUE(list.Intersection(mine).IsEmpty()) << height;
    const Node& note = At(UIPanel::RankingPanel, "Window/Body/LocalNote");
    ASSERT_TRUE(note.IsActiveInHierarchy()) << height;
    const Rect caption = ScreenBounds(note);
    EXPECT_TRUE(caption.Intersection(list).IsEmpty()) << height;
    EXPECT_TRUE(caption.Intersection(mine).IsEmpty()) << height;
    const Node& fade = At(UIPanel::RankingPanel, "Window/Body/Fade");
    ASSERT_TRUE(fade.IsActiveInHierarchy()) << height;
    const Rect foot = ScreenBounds(fade);
    // The y axis points up, so Min.y is the bottom edge: the fade has to sit on the list's foot.
    EXPECT_NEAR(foot.Min.y, list.Min.y, 0.5f) << height;
    for (const Ref<RankingEntryItem>& row :
         At(UIPanel::RankingPanel, "Window/Body/List").GetComponentsInChildren<RankingEntryItem>()) {
      const Rect cell = ScreenBounds(row->GetNode());
      // True only for a row that the foot cuts through, with its bottom below the edge and its top
      // above it. The fade must cover the full width of such a row, or a hard cut would show at
      // the sides.
      if (cell.Min.y < list.Min.y && cell.Max.y > list.Min.y) {
        EXPECT_LE(foot.Min.x, cell.Min.x) << height;
        EXPECT_GE(foot.Max.x, cell.Max.x) << height;
      }
    }
    listHeights.push_back(list.Height());
    Views().CloseView(UIPanel::RankingPanel);
    RunSeconds(MotionSeconds);
  }
  // The two heights differ by 2400 - 1920 = 480 pixels, and at least 400 of them must go to the
  // list and not to the parts around it.
  EXPECT_GE(listHeights[1] - listHeights[0], 400) << "most of the 480 extra pixels";
}

TEST_F(RankScreensTest, AGeneratedRowHandsOverItsOwnRoomWithoutSocialData) {
  const auto board =
      LocalRankingBoardProvider::BuildBoard(RankingBoardType::National, {}, {.PlayerId = "u1", .Fans = 10});
  const std::shared_ptr<RankingEntryData> row = board->TopEntries.front();
  // An empty panel reference will do, because building the arguments needs only the row.
  auto gateway = std::make_shared<RankingCollectionGateway>(Ref<RankingPanel>());
  Task<std::shared_ptr<CollectionRoomOpenArgs>> building = gateway->BuildVisitorOpenArgsAsync(row);
  // No frame has run, so the task must finish without waiting: a generated row already carries its
  // room.
  ASSERT_TRUE(building.IsDone());
  const std::shared_ptr<CollectionRoomOpenArgs> args = building.Result();
  EXPECT_TRUE(args->IsVisitorMode());
  EXPECT_EQ(args->PlayerId, row->PlayerId);
  EXPECT_EQ(args->PlayerName, row->PlayerName);
  // Compares pointers: the visit gets the row's own snapshot and not a copy of it.
  EXPECT_EQ(args->TargetSaveData, row->CollectionSnapshot);
  EXPECT_FALSE(args->HasSocialData);
  EXPECT_EQ(args->LikeCount, 0);
}

TEST_F(RankScreensTest, AVisitOpensTheRoomOverTheHiddenRankingAndLeavingItShowsTheRankingAgain) {
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  const Ref<RankingPanel> panel = Views().GetViewModule<RankingPanel>(UIPanel::RankingPanel);
  const std::shared_ptr<RankingEntryData> row = panel->CurrentResult()->TopEntries.front();
  panel->OnClickViewCollection(row);
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(Views().IsOpenedView(UIPanel::BagPanel));
  // The ranking stays open underneath and is only made transparent, which is why the same panel
  // can be checked again after the visit.
  EXPECT_FLOAT_EQ(panel->GetNode().GetComponent<AlphaGroup>()->Alpha(), 0);
  EXPECT_THAT(ShownTexts(), Contains(row->PlayerName + "的收藏室"));
  // The room is the row's own invented one: each of its plants in a cell of the cabinet, in order, and none other.
  const std::shared_ptr<CollectionRoomSaveData> room = row->CollectionSnapshot;
  ASSERT_TRUE(room);
  ASSERT_FALSE(room->PlantSlots.empty());
  EXPECT_THAT(ShownTexts(), Contains(fmt::format("展柜:{}/{}", room->PlantSlots.size(), room->CabinetCapacity)));
  std::vector<int> shown;
  for (const Ref<BagItem>& cell : Views().GetView(UIPanel::BagPanel)->GetNode().GetComponentsInChildren<BagItem>()) {
    // Cells without a plant are skipped, so the spare places of the cabinet do not enter the
    // comparison.
    if (cell->Data() && cell->Data()->HasPlant()) shown.push_back(cell->Data()->CropId());
  }
  std::vector<int> kept;
  for (const std::shared_ptr<InventorySlot>& slot : room->PlantSlots) {
    // A slot without plant data adds a 0 and is not skipped, so a gap in the room shows up in the
    // comparison.
    kept.push_back(slot->PlantData ? slot->PlantData->PlantId : 0);
  }
  EXPECT_EQ(shown, kept);
  Views().CloseView(UIPanel::BagPanel);
  RunSeconds(MotionSeconds);
  EXPECT_FLOAT_EQ(panel->GetNode().GetComponent<AlphaGroup>()->Alpha(), 1);
}

TEST_F(RankScreensTest, TheLoadingTipHopsItsCharactersAndRestsWhenStopped) {
  Views().OpenView(UIPanel::RankingPanel);
  RunSeconds(MotionSeconds);
  const Ref<TextJumpLoopEffect> effect =
      NodeOf(UIPanel::RankingPanel, "Tip").GetComponentInChildren<TextJumpLoopEffect>(Search::IncludeInactive);
  ASSERT_TRUE(effect);
  NodeOf(UIPanel::RankingPanel, "Tip").SetActive(true);
  const Ref<Label> label = effect->TargetText();
  label->SetText(RankingPanel::LoadingTipContent);
  // Taken before Play, since the effect moves the character quads and this is the height they must
  // return to.
  const float resting = label->CharacterQuad(0)[0].y;
  effect->Play();
  EXPECT_EQ(effect->VisibleCharacters().size(), 12);
  // Halfway through the first character's hop, it stands at the hop's height.
  RunSeconds(0.12);
  // The tolerance allows for a frame that does not fall exactly on the top of the hop.
  EXPECT_NEAR(label->CharacterQuad(0)[0].y, resting + effect->jumpHeight, 1.5f);
  effect->StopAndReset();
  EXPECT_FALSE(effect->IsPlaying());
  // Stopping in the middle of a hop must put the character back, not leave it hanging at its last
  // height.
  EXPECT_FLOAT_EQ(label->CharacterQuad(0)[0].y, resting);

  // An empty text has no characters to move, so the loop does not start.
  effect->PlayText("");
  EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
}  // namespace sprout
