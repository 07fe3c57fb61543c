/*
 * Checks the award ceremony of an expo and the result screen that follows it. The base fixture
 * loads an account, and its helpers write the state that the panels read into the shared
 * ResearchInstituteData: a confirmed ticket for the ceremony, or a stored record with its fans
 * already counted for the result. That state has to be in place before the panel opens. The tests
 * then open a panel through Views(), move time on with RunSeconds or RunFrames, and look up nodes
 * by name. The layout tests reuse the fixture at two window heights.
 */
#include "engine/core/Screen.h"
#include "engine/flow/Waits.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/account/Account.h"
#include "institute/expo/screens/CompetitionPanel.h"
#include "institute/expo/screens/CompetitionResltPanel.h"
#include "institute/ranking/RankingService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {
namespace {

// An empty id makes GetFaceKey fall back to the name and the picture joined by a bar, so leaving
// it out selects that second way of telling faces apart.
RankingFaceData Face(std::string id, std::string name, std::string url = {}) {
  RankingFaceData face;
  face.PlayerId = std::move(id);
  face.PlayerName = std::move(name);
  face.AvatarUrl = std::move(url);
  return face;
}

// Boards that take the score well, refuse it, or never answer.
class SyncingBoards : public IRankingBoardProvider {
 public:
  enum class Answer { Takes, Refuses, Hangs };

  // The board is noted before the answer is chosen, so Synced also holds the boards that refused
  // or are still pending.
  Task<> SyncCurrentScoreAsync(RankingBoardType boardType, RankingPlayerProfile) override {
    Synced.push_back(boardType);
    // The delay far outlasts a test, so the call stays pending while the frames go on running.
    if (Reply == Answer::Hangs) co_await Delay(1e6f);
    // The exception leaves the coroutine and reaches whoever awaits it; its text is the tail of
    // the warning that the sync test expects.
    if (Reply == Answer::Refuses) throw std::runtime_error("榜单拒收");
  }
  Task<std::shared_ptr<RankingResult>> GetNationalLeaderboardAsync(RankingRequest, RankingPlayerProfile) override {
    co_return std::make_shared<RankingResult>();
  }
  Task<std::shared_ptr<RankingResult>> GetMonthlyLeaderboardAsync(RankingRequest, RankingPlayerProfile) override {
    co_return std::make_shared<RankingResult>();
  }
  Task<std::shared_ptr<RankingResult>> GetFriendLeaderboardAsync(RankingRequest, RankingPlayerProfile) override {
    co_return std::make_shared<RankingResult>();
  }

  // Read at each call, so a test can change the answer between two openings of the panel.
  Answer Reply = Answer::Takes;
  std::vector<RankingBoardType> Synced;
};

// Keeps the order of the pool, so comparing the result with a vector checks the order as well as
// the content.
std::vector<std::string> Keys(const std::vector<RankingFaceData>& pool) {
  std::vector<std::string> keys;
  for (const RankingFaceData& face : pool) {
    keys.push_back(CompetitionPanel::GetFaceKey(&face));
  }
  return keys;
}

class CompetitionScreensTest : public PanelTest {
 protected:
  CompetitionScreensTest() {
    LoadAccountAndStartClock();
    // The face pool drops the player by this name as well as by id, so the tests that pass a face
    // called "小哇" depend on it.
    Account::Instance()->UserName = "小哇";
  }

  // Opens the ceremony of a ticket bought for today's expo. No story table is installed, so each of its stories fails.
  void OpenACeremonyWithNoStories() {
    ExpectWarning("剧情 Story_First_Expo 播放失败，典礼继续");
    ExpectWarning("剧情 14301 播放失败，典礼继续");
    ResearchInstituteData& data = ResearchInstituteMgr::Data();
    data.DaysToExpo = 0;
    data.CachePendingExpoTicket(3000, "3000 金币", EResearchRank::Bronze, 0);
    // Confirming acts on the ticket cached just above, so the two calls cannot change places.
    data.ConfirmPendingExpoTicket();
    Views().OpenView(UIPanel::CompetitionPanel);
    RunSeconds(1);
  }

  static std::string SelfKey() { return Account::Instance()->UserID(); }
  static std::string TextOf(std::string_view name) {
    return NodeOf(UIPanel::CompetitionResltPanel, name).GetComponent<Label>()->Text();
  }
  static bool Shown(std::string_view name) {
    return NodeOf(UIPanel::CompetitionResltPanel, name).IsActiveInHierarchy();
  }

  // The expo just settled as the ceremony leaves it: its record stored and the fans already counted.
  static void Settled(int fansBefore, FanDemographics gained, bool won) {
    ResearchInstituteData& data = ResearchInstituteMgr::Data();
    auto record = std::make_shared<ExpoHistoryRecord>();
    record->ExpoEdition = 1;
    record->FansGained = gained;
    record->WonAnyAward = won;
    record->RewardGold = won ? 39000 : 0;
    record->RewardRp = won ? 150 : 0;
    record->WonAwards = {won ? "全能新星奖" : "优秀参展商"};
    // The signed total lets losses count against gains: 330, -12 and -18 give 300.
    record->RewardFans = gained.SignedTotalFans();
    data.ExpoHistoryList.push_back(record);
    // The count from before goes wholly to one group, so only the sum over the groups is
    // meaningful. With 950 before and gains of 330, -12 and -18, the groups hold 1280, -12 and
    // -18, which makes 1250. The 950 itself is stored nowhere.
    data.FansData = {};
    data.FansData.WangWangCount = fansBefore + gained.WangWangCount;
    data.FansData.MiaoMiaoCount = gained.MiaoMiaoCount;
    data.FansData.JIuJiuCount = gained.JIuJiuCount;
    data.FansData.XiuXiuCount = gained.XiuXiuCount;
  }
};

TEST_F(CompetitionScreensTest, TheCeremonysFacesAreOpponentsEachOnceWithAFallbackWhenNoneRemain) {
  const RankingFaceData fallback = CompetitionPanel::CreateFallbackFaceData();
  const std::string fallbackKey = CompetitionPanel::GetFaceKey(&fallback);
  // Without an id the key is the name, a bar and the picture's address, which is empty here.
  EXPECT_EQ(fallbackKey, "XX玩家|");

  // Nothing loaded, or only the player (by id, or by name under another id).
  for (const std::vector<RankingFaceData>& loaded :
       {std::vector<RankingFaceData>{}, {Face(SelfKey(), "别的名字")}, {Face("other-id", "小哇")}}) {
    // Each of the three lists filters down to nothing, so the fallback stands alone in the pool.
    const std::vector<RankingFaceData> pool = CompetitionPanel::BuildCeremonyFacePool(loaded);
    EXPECT_EQ(Keys(pool), std::vector<std::string>{fallbackKey});
    // The shuffle's pool puts the player back in, behind the opponents, although the ceremony's
    // pool has just left them out.
    EXPECT_EQ(Keys(CompetitionPanel::BuildSlotShuffleFacePool(pool)),
              (std::vector<std::string>{fallbackKey, SelfKey()}));
  }

  // Two faces without ids and with the same name and picture are one; a nameless one is "XX玩家".
  const std::vector<RankingFaceData> pool = CompetitionPanel::BuildCeremonyFacePool(
      {Face("", "阿星", "http://a"), Face("", "阿星", "http://a"), Face("p9", "")});
  ASSERT_EQ(pool.size(), 2u);
  // The pool comes back shuffled, so the nameless face is found by its id and not by its place.
  const auto nameless = std::ranges::find(pool, std::string("p9"), &RankingFaceData::PlayerId);
  ASSERT_NE(nameless, pool.end());
  EXPECT_EQ(nameless->PlayerName, "XX玩家");
  EXPECT_THAT(Keys(pool), testing::UnorderedElementsAre("阿星|http://a", "p9"));

  std::vector<RankingFaceData> twelve;
  // Twelve faces are two more than the pool keeps.
  for (int index = 0; index < 12; ++index) {
    twelve.push_back(Face(fmt::format("p{}", index), fmt::format("玩家{}", index)));
  }
  const std::vector<RankingFaceData> kept = CompetitionPanel::BuildCeremonyFacePool(twelve);
  EXPECT_EQ(kept.size(), size_t(CompetitionPanel::CeremonyFacePoolLimit));
  const std::vector<std::string> loadedKeys = Keys(twelve);
  // An unshuffled pool would hold p0 to p9 in order. The slice of ten has to equal
  // CeremonyFacePoolLimit: with another length the two lists would differ anyway, and the check
  // would say nothing about shuffling.
  EXPECT_NE(Keys(kept), std::vector<std::string>(loadedKeys.begin(), loadedKeys.begin() + 10)) << "shuffled";
}

TEST_F(CompetitionScreensTest, TheShuffleRarelyShowsOneFaceTwiceAndSlowsDownTowardsItsEnd) {
  const Ref<CompetitionPanel> panel = Node::Create("Panel")->AddComponent<CompetitionPanel>();
  panel->SetSlotShuffleFacePool({Face("a", "甲")});
  // With one face there is no other to change to, so the last one comes back instead of the draw
  // going on without end.
  EXPECT_EQ(panel->GetRandomSlotShuffleFace("a").PlayerId, "a");
  panel->SetSlotShuffleFacePool({Face("a", "甲"), Face("b", "乙")});
  // With two faces a draw hits the last one half the time, so six in a row happen once in 64
  // steps, about 3.1 times in 200. The bound of 15 leaves wide room for chance.
  int repeats = 0;
  for (int step = 0; step < 200; ++step) {
    repeats += panel->GetRandomSlotShuffleFace("a").PlayerId == "a";
  }
  // Only when six draws in a row hit the last face: about 3 in 200.
  EXPECT_LT(repeats, 15);
  panel->SetSlotShuffleFacePool({});
  // An empty pool still yields a face, the fallback one, so the caller has something to show.
  EXPECT_EQ(panel->GetRandomSlotShuffleFace("").PlayerName, "XX玩家");

  EXPECT_FLOAT_EQ(CompetitionPanel::ShuffleInterval(0, 1.8f, 0.02f, 0.45f, 2.6f), 0.02f);
  EXPECT_FLOAT_EQ(CompetitionPanel::ShuffleInterval(1.8f, 1.8f, 0.02f, 0.45f, 2.6f), 0.45f);
  // Halfway through, a straight line from 0.02 to 0.45 would give 0.235. A value below 0.1 shows
  // that most of the slowing falls near the end.
  EXPECT_LT(CompetitionPanel::ShuffleInterval(0.9f, 1.8f, 0.02f, 0.45f, 2.6f), 0.1f);
}

TEST_F(CompetitionScreensTest, AStoryThatFailsIsLoggedAndTheCeremonyGoesOn) {
  // Both stories fail while this runs, and the winners can be on show afterwards only if neither
  // failure ended the ceremony's sequence.
  OpenACeremonyWithNoStories();
  EXPECT_TRUE(NodeOf(UIPanel::CompetitionPanel, "Awards").IsActiveInHierarchy()) << "the list of winners is shown";
  EXPECT_TRUE(NodeOf(UIPanel::CompetitionPanel, "Continue").IsActiveInHierarchy());
  EXPECT_TRUE(ResearchInstituteMgr::Data().ExpoHistoryList.empty()) << "nothing is settled before the player goes on";
}

TEST_F(CompetitionScreensTest, TheResultCountsTheFansAndRunsTheRankBarAcrossOneThreshold) {
  // One group stays at zero, so that the screen has an unchanged row to show beside a gain and two
  // losses.
  FanDemographics gained;
  gained.WangWangCount = 330;
  gained.MiaoMiaoCount = -12;
  gained.XiuXiuCount = -18;
  // 950 fans before and 1250 after: the bar crosses into Silver at 1001.
  Settled(950, gained, true);
  Views().OpenView(UIPanel::CompetitionResltPanel);
  // No time has run yet, so these lines describe the first state of the screen, before its
  // sequence has revealed anything.
  EXPECT_FALSE(Shown("Close"));
  EXPECT_FALSE(Shown("TotalGround")) << "no empty ground before the total line";
  // The stored fans already add up to 1250, so the opening figure has to leave out the record's
  // gain of 300.
  EXPECT_EQ(TextOf("Info"), "950 / 1001");
  RunSeconds(2);
  EXPECT_TRUE(Shown("Rewards"));
  EXPECT_FALSE(Shown("Consolation"));
  EXPECT_EQ(TextOf("AwardLine"), "本次获奖：全能新星奖");
  // The change label appears for a group that gained or lost, and stays hidden for the one at
  // zero.
  EXPECT_TRUE(NodeOf(UIPanel::CompetitionResltPanel, "WangWang").FindDescendant("Change")->IsActiveInHierarchy());
  EXPECT_FALSE(NodeOf(UIPanel::CompetitionResltPanel, "JiuJiu").FindDescendant("Change")->IsActiveInHierarchy());
  EXPECT_EQ(NodeOf(UIPanel::CompetitionResltPanel, "MiaoMiao").FindDescendant("Change")->GetComponent<Label>()->Text(),
            "<color=#FF6666>-12</color>");
  // The sound of a rank gained starts once, however many frames the bar takes.
  int wins = 0;
  // Starting from zero also counts a sound that is already playing after the two seconds above.
  long sounding = 0;
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    const long now = std::ranges::count(SoundingEffects(), SeAudio::Gameplay_CommonWin);
    // A rise in the number of playing sounds marks a new start. A steady or falling number does
    // not, so one long sound counts once.
    wins += now > sounding;
    sounding = now;
  }
  EXPECT_EQ(wins, 1);
  // The new total lies in Silver, so the target has moved from 1001 to the next threshold, 2501.
  EXPECT_EQ(TextOf("Info"), "1250 / 2501");
  EXPECT_THAT(TextOf("Total"), testing::HasSubstr("共增加 <color=#66FF66>300</color> 个粉丝"));
  EXPECT_TRUE(Shown("TotalGround"));
  // The close button comes after the total line, at the end of the sequence.
  RunSeconds(1);
  EXPECT_TRUE(Shown("Close"));
}

TEST_F(CompetitionScreensTest, AConsolationSkipsTheRewardsAndAClosedOpeningShowsNoCloseButton) {
  FanDemographics lost;
  lost.JIuJiuCount = -45;
  Settled(2000, lost, false);
  Views().OpenView(UIPanel::CompetitionResltPanel);
  EXPECT_FALSE(Shown("Rewards"));
  EXPECT_TRUE(Shown("Consolation"));
  EXPECT_EQ(TextOf("AwardLine"), "本次结果：优秀参展商");
  // Settled gives the record no consolation text of its own, so the panel falls back on its
  // default.
  EXPECT_EQ(TextOf("ConsolationLine"), CompetitionResltPanel::DefaultConsolationText);
  RunSeconds(5);
  // A loss is worded as one and shown without a minus sign, unlike the change label of a group.
  EXPECT_THAT(TextOf("Total"), testing::HasSubstr("共流失 <color=#FF6666>45</color> 个粉丝"));

  Views().CloseView(UIPanel::CompetitionResltPanel);
  RunSeconds(MotionSeconds);
  // This opening is closed after 0.2 seconds, in the middle of its sequence. Were the sequence to
  // run on, the five seconds that follow would bring up the close button, and the next opening
  // would start with it showing.
  Views().OpenView(UIPanel::CompetitionResltPanel);
  RunSeconds(0.2);
  Views().CloseView(UIPanel::CompetitionResltPanel);
  RunSeconds(5);
  Views().OpenView(UIPanel::CompetitionResltPanel);
  EXPECT_FALSE(Shown("Close"));
}

TEST_F(CompetitionScreensTest, TheResultSendsTheScoreToTheBoardsAndAFailingSyncHoldsNothing) {
  using enum SyncingBoards::Answer;
  ExpectWarning("[CompetitionResltPanel] 排行榜数据同步失败：榜单拒收");
  auto boards = std::make_shared<SyncingBoards>();
  // The service is shared, so the provider is put in place before the panel opens and starts its
  // sync.
  RankingService::Instance()->OnlineProvider = boards;
  Settled(950, {}, true);
  const struct {
    SyncingBoards::Answer Reply;
    std::vector<RankingBoardType> Synced;
  } cases[] = {
      {Takes, {RankingBoardType::National, RankingBoardType::Monthly}},
      // The monthly board is not tried after the national one has refused.
      {Refuses, {RankingBoardType::National}},
      {Hangs, {RankingBoardType::National}},
  };
  // The same settled record is shown three times, and each opening sends the score again.
  for (const auto& [reply, synced] : cases) {
    boards->Reply = reply;
    boards->Synced.clear();
    Views().OpenView(UIPanel::CompetitionResltPanel);
    // Six seconds cover the whole sequence, so the close button must be there even while a board
    // is still pending.
    RunSeconds(6);
    EXPECT_EQ(boards->Synced, synced) << int(reply);
    EXPECT_TRUE(Shown("Close")) << "the screen plays out whatever the boards answer: " << int(reply);
    Views().CloseView(UIPanel::CompetitionResltPanel);
    RunSeconds(MotionSeconds);
  }
  // Only the refusal is logged: the board that takes the score has nothing to report, and the
  // pending call has not failed.
  EXPECT_EQ(CountLogged("排行榜数据同步失败"), 1);
}

TEST_F(CompetitionScreensTest, AtTheLastRankTheBarRunsToNinetyNineThousandMore) {
  StarExpoConfig config;
  EXPECT_EQ(CompetitionResltPanel::GetRankIndexByFans(config, 0), 0);
  EXPECT_EQ(CompetitionResltPanel::GetRankIndexByFans(config, 1001), 1);
  // Fans far beyond the last threshold stay at the last index instead of running past the table.
  EXPECT_EQ(CompetitionResltPanel::GetRankIndexByFans(config, 1000000), int(config.RankDefines.size()) - 1);
  Settled(80000, {}, true);
  Views().OpenView(UIPanel::CompetitionResltPanel);
  EXPECT_EQ(TextOf("Info"), "80000 / MAX");
  const float fill = NodeOf(UIPanel::CompetitionResltPanel, "Fill").GetComponent<Image>()->FillAmount();
  // No further threshold exists at the last rank, so the bar measures the fans above that rank's
  // minFans against a fixed span of 99999. The minimum is read from a default config, so the
  // panel's own table has to agree with it there.
  EXPECT_FLOAT_EQ(fill, float(80000 - config.RankDefines.back().minFans) / 99999);
}

// The stage at both heights of a phone, as the list of winners leaves it, and the result of a win of every award.
class ExpoStageTest : public CompetitionScreensTest, public testing::WithParamInterface<int> {
 protected:
  // The base constructor has already loaded the account, and no panel is open yet, so the panels
  // are laid out at this height from the start.
  ExpoStageTest() { Screen::Get().SetWindowPixels({1080, GetParam()}); }

  static Rect Bounds(std::string_view table, std::string_view name) { return ScreenBounds(NodeOf(table, name)); }
  static bool Apart(const Rect& one, const Rect& other) { return one.Intersection(other).IsEmpty(); }
  // Cutting the inner rectangle to the outer one changes nothing exactly when no part of it sticks
  // out; equal rectangles count as within.
  static bool Within(const Rect& inner, const Rect& outer) { return inner.Intersection(outer) == inner; }
  // Where the label's letters are on the screen.
  static Rect TextOnScreen(Label& label) {
    const Rect text = label.TextBounds();
    const Vec2 corner = LocalToScreen(label.GetNode(), Vec3(text.Min, 0));
    return Rect{corner, corner}.Including(LocalToScreen(label.GetNode(), Vec3(text.Max, 0)));
  }
};

// The caption lies inside the big screen's gold frame, which is 30 units deep; the five stats, with their largest
// values, stay on the screen and clear of the host; and the list of winners covers the whole big screen without
// reaching up to the expo's name.
TEST_P(ExpoStageTest, ItsPartsStayOnTheScreenAndApart) {
  OpenACeremonyWithNoStories();
  constexpr std::string_view Panel = UIPanel::CompetitionPanel;
  ASSERT_TRUE(NodeOf(Panel, "Awards").IsActiveInHierarchy());

  const Rect board = Bounds(Panel, "Board");
  const Rect caption = Bounds(Panel, "Caption");
  EXPECT_TRUE(Within(caption, board));
  // Takes the smaller of the two vertical gaps, so the check holds whichever way y grows.
  EXPECT_GE(std::min(caption.Min.y - board.Min.y, board.Max.y - caption.Max.y), 30);

  // The order of the arguments matters: the board lies within the list, which means that the list
  // covers it.
  EXPECT_TRUE(Within(board, Bounds(Panel, "Awards")));
  EXPECT_TRUE(Apart(Bounds(Panel, "Ribbon"), Bounds(Panel, "Plate")));

  // Switched on by hand, so that its place can be measured while the winners are on show.
  NodeOf(Panel, "Radar").SetActive(true);
  const Ref<RadarChartGraphic> chart = NodeOf(Panel, "Chart").GetComponent<RadarChartGraphic>();
  for (int axis = 0; axis < chart->DimensionCount(); ++axis)
    chart->SetValue(axis, 999);
  // The new values need frames to reach the labels and the layout before anything is measured.
  RunFrames(2);
  EXPECT_TRUE(Apart(Bounds(Panel, "Radar"), Bounds(Panel, "Host")));
  const Rect screen{Vec2(0), Vec2(1080, float(GetParam()))};
  const std::vector<Ref<Label>> labels = NodeOf(Panel, "Chart").GetComponentsInChildren<Label>();
  ASSERT_EQ(labels.size(), 5u);
  for (const Ref<Label>& label : labels) {
    EXPECT_THAT(label->Text(), testing::HasSubstr("999"));
    EXPECT_TRUE(Within(TextOnScreen(*label), screen)) << label->Text();
    // A label shrinks its font to fit, so staying on the screen is not enough; the text must also
    // remain readable.
    EXPECT_GE(label->FittedFontSize(), 28);
  }
}

// Four awards won: their names read on the cream below the sheet's band, at a size that is still a heading's, and
// above the rewards.
TEST_P(ExpoStageTest, TheResultNamesEveryAwardWonBetweenTheTitleAndTheRewards) {
  Settled(950, {}, true);
  // The record is replaced in place through its shared pointer, before the panel opens and reads
  // it.
  ResearchInstituteMgr::Data().ExpoHistoryList.back()->WonAwards = {"美味鉴赏奖", "民生之选奖", "耐储之王奖",
                                                                    "全能之星奖"};
  Views().OpenView(UIPanel::CompetitionResltPanel);
  // Waits for the opening motion to end, so that the bounds are those of the sheet at rest.
  RunSeconds(MotionSeconds);
  constexpr std::string_view Panel = UIPanel::CompetitionResltPanel;
  const Ref<Label> line = NodeOf(Panel, "AwardLine").GetComponent<Label>();
  EXPECT_EQ(line->Text(), "本次获奖：美味鉴赏奖、民生之选奖、耐储之王奖、全能之星奖");
  // Both checks are needed: a line can avoid overflowing by shrinking too far, or keep its size
  // and overflow.
  EXPECT_FALSE(line->Overflows());
  EXPECT_GE(line->FittedFontSize(), 34);
  const Rect text = TextOnScreen(*line);
  EXPECT_TRUE(Apart(text, Bounds(Panel, "Title")));
  EXPECT_TRUE(Apart(text, Bounds(Panel, "Rewards")));
  // The sheet's art draws its violet band 96 units deep from its top edge, the edge nearer the title.
  const Rect sheet = Bounds(Panel, "Sheet");
  const float titleY = Bounds(Panel, "Title").Center().y;
  // The edge nearer the title is the top one, which settles the direction of y without assuming
  // it.
  const bool topIsMin = std::abs(titleY - sheet.Min.y) < std::abs(titleY - sheet.Max.y);
  const float belowTop = topIsMin ? text.Min.y - sheet.Min.y : sheet.Max.y - text.Max.y;
  EXPECT_GE(belowTop, 96) << "the line lies on the cream, below the band";
}

// Each layout test runs once per height, 1920 and 2400, at the same width of 1080.
INSTANTIATE_TEST_SUITE_P(Heights, ExpoStageTest, testing::Values(1920, 2400));

}  // namespace
}  // namespace sprout
