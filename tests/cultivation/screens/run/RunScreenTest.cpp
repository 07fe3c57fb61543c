/*
 * Plays whole runs on the real run screen inside the launched game, and checks the board, the
 * stats strip, the gold and the idle robot's hooks. Two ways lead through a run: AdvanceTo moves
 * the run's data through the screen's host without drawing, while taps and the Run...Async flows
 * go through the screen with its animations. A test that jumps ahead with AdvanceTo therefore
 * calls Reopen when it needs the screen to show the new phase. Flows hold the board while they
 * run, so WaitUntilIdle stands between a press and the checks of its outcome. Closing or reopening
 * in the middle of a flow is tested on its own, since the old flow may still wake on the new
 * opening.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/RunPlayer.h"
#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/host/Application.h"
#include "engine/text/Label.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/hub/UserInfoPanel.h"
#include "plants/model/UserCultivateData.h"
#include "support/Accounts.h"
#include "support/BootTest.h"
#include "support/LogCheck.h"
#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilPlayer.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// So large that no step of a run fails for want of gold; tests about too little gold set their own
// sum.
constexpr int64_t PlentyOfGold = 100'000'000;

// The run screen over a run of the account's, played to whichever phase a test needs by the host of the screen itself.
class RunScreenTest : public BootTest {
 protected:
  static constexpr double MotionSeconds = 0.4;

  // The game is launched first, as the account that the other lines change comes with it. All
  // three protocols are unlocked so that a test may enter whichever it needs, and the seed makes
  // the run the same each time.
  RunScreenTest() {
    LaunchPastTheOpening({540, 960});
    SetGold(PlentyOfGold);
    for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
      PlantV3ProtocolUnlockState::Unlock(type, false);
    }
    Saved().CultivateData = NewSeededRun(7);
  }

  void RunSeconds(double seconds) { Do(fmt::format("run {}", seconds)); }
  // Counts 60 frames to the second, so 3 frames are a run of 0.05 s.
  void RunFrames(int frames) { Do(fmt::format("run {}", frames / 60.0)); }
  static AccountGameData& Saved() { return *Account::Instance()->AccountGameData; }
  static int64_t Gold() { return Saved().GoldCurrency(); }
  // OverlyCurrency takes a difference, not a total: going from 500 to 0 passes -500.
  static void SetGold(int64_t gold) { Saved().OverlyCurrency(gold - Gold(), false); }

  Ref<PlantV3HostPanel> Open() {
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    // Lets the opening motion pass. Reopen leaves this out on purpose, because its callers press
    // or look in the first frames.
    RunSeconds(MotionSeconds);
    _panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
    return _panel;
  }
  // Closes the screen and opens it again at once, as a player who leaves and comes back would.
  void Reopen() {
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    RunFrames(2);
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    // The module is fetched again, since the one from before the close may no longer be the one on
    // screen.
    _panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  }
  // Plays the run through the screen's own host until it reaches the phase: not a single tap on the screen.
  void AdvanceTo(PlantV3Phase phase, ProtocolType protocol = ProtocolType::Precision) {
    // Phases are compared by their order, so a run that is already there or beyond is left as it
    // is, and there is no way back. ASSERT_TRUE leaves just this helper; the calling test goes on,
    // so tests that depend on the phase check it again.
    RunPlayer player(protocol, PlayStyle::Sensible);
    PlantV3Host& host = _panel->Host();
    while (host.RunData()->CurrentPhase < phase)
      ASSERT_TRUE(player.Step(host));
  }
  // Looks the run up through the panel at each call. A reference kept from it belongs to the run
  // of that moment, so values to compare after a reopening are copied.
  PlantV3RunData& Run() const { return *_panel->RunData(); }
  // A path that starts at the one node of its first name.
  Node& At(std::string_view path) const {
    // Only the first name is searched for at any depth; the rest is a path from there.
    // "TopInfo/Top/Root/Text" finds TopInfo somewhere under the panel and then walks
    // Top/Root/Text. A missing node throws, so a false from Shows means hidden and cannot hide a
    // mistyped path.
    const size_t slash = path.find('/');
    Ref<Node> node = _panel->GetNode().FindDescendant(path.substr(0, slash));
    if (node && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
  }
  bool Shows(std::string_view path) { return At(path).IsActiveInHierarchy(); }
  std::string TextOf(std::string_view path) { return At(path).GetComponent<Label>()->Text(); }
  // Card objects on the board that can be seen.
  int CardsOnScreen() const { return int(At("Board").GetComponentsInChildren<CardEntity>().size()); }
  void WaitUntilIdle(double seconds = 20) {
    // Goes in steps of 0.1 s of game time, at most about 20 s by default. The first check comes
    // before any time has run, so a flow that has not started yet looks idle.
    for (double waited = 0; waited < seconds && _panel->IsAfkBusy(); waited += 0.1)
      RunSeconds(0.1);
    // On failure the four flags are printed in this order, which tells what still held the screen.
    ASSERT_FALSE(_panel->IsAfkBusy()) << _panel->IsPhaseFlowRunning() << _panel->IsSettlementResolveRunning()
                                      << _panel->IsProtocolSettlementTransitionPending()
                                      << _panel->IsAfkUiAnimationPlaying();
  }

  Ref<PlantV3HostPanel> _panel;
};

TEST_F(RunScreenTest, EachPhaseShowsItsOwnBoard) {
  struct Case {
    PlantV3Phase Phase;
    std::vector<std::string_view> Shown;
    bool TopInfo;
  };
  // The entry buttons stand on the protocol stage.
  for (const Case& step :
       {Case{PlantV3Phase::Seedling, {"Seedling"}, true}, Case{PlantV3Phase::Growth, {"Roulette"}, false},
        Case{PlantV3Phase::Maturity, {"Entry", "Stage"}, true}, Case{PlantV3Phase::Protocol, {"Stage"}, true}}) {
    SCOPED_TRACE(int(step.Phase));
    Open();
    // One run is carried through the cases, so they have to stand in the order of the phases. The
    // reopening makes the screen build the board for the phase that the data has reached.
    AdvanceTo(step.Phase);
    Reopen();
    RunSeconds(2);
    for (const std::string_view board :
         {"Board/Seedling", "Board/Roulette", "Board/Entry", "Board/Stage", "Board/Settlement"}) {
      // Every board is checked in each phase, so one that stays behind from the phase before fails
      // as well as one that is missing.
      EXPECT_EQ(Shows(board),
                std::ranges::any_of(step.Shown, [&](std::string_view shown) { return board.ends_with(shown); }))
          << board;
    }
    EXPECT_EQ(Shows("TopInfo"), step.TopInfo);
    EXPECT_EQ(Shows("TopInfo/Robot"), step.Phase == PlantV3Phase::Protocol);
  }
}

// The top bar's heat gauge would lie over the stats strip; the home has it back once the run screen closes.
TEST_F(RunScreenTest, TheTopBarLeavesTheHeatGaugeToTheHome) {
  const auto bar = UIManager::Instance()->GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel);
  ASSERT_TRUE(bar);
  const Ref<Node> heat = bar->GetNode().FindDescendant("Heat");
  ASSERT_TRUE(heat);
  // The gauge must be visible beforehand, or finding it hidden later would prove nothing.
  ASSERT_TRUE(heat->IsActiveInHierarchy());
  Open();
  RunSeconds(0.2);
  EXPECT_FALSE(heat->IsActiveInHierarchy());
  EXPECT_TRUE(bar->GetNode().FindDescendant("Gold")->IsActiveInHierarchy());
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  RunSeconds(0.2);
  EXPECT_TRUE(heat->IsActiveInHierarchy());
}

TEST_F(RunScreenTest, TheStatsStripShowsTheRunsStatsAndTotalMultiplier) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Reopen();
  const PlantV3Data& stats = Run().CurrentPlantData;
  EXPECT_EQ(TextOf("TopInfo/Top/Root/Text"), "根\n" + std::to_string(stats.Root));
  EXPECT_EQ(TextOf("TopInfo/Top/Fruit/Text"), "果\n" + std::to_string(stats.Fruit));
  // Compares just the beginning, so the label may carry more after the total.
  EXPECT_THAT(TextOf("TopInfo/Top/Total/Text"), testing::StartsWith(std::to_string(stats.TotalStats())));
  // Its top part leaves only with the settlement's exit.
  RunSeconds(3);
  EXPECT_TRUE(Shows("TopInfo/Top"));
  EXPECT_FALSE(_panel->IsAfkUiAnimationPlaying());
  // Neither of the animations that the robot waits for may play for ever.
  for (const std::string_view path : {"TopInfo/Top", "Desk/DeskBg"}) {
    const Ref<BasilAnimBase> animation = At(path).GetComponent<BasilAnimBase>();
    ASSERT_TRUE(animation) << path;
    EXPECT_FALSE(animation->IsAutoPlay) << path;
    EXPECT_FALSE(animation->BasilAnimation().TweenOptions->IsLoop) << path;
  }
}

TEST_F(RunScreenTest, ASeedlingPressWithoutGoldWarnsAndLeavesTheBoardFree) {
  Open();
  // Set after the opening, so the screen itself has been built with plenty of gold and the press
  // alone meets the shortage.
  SetGold(0);
  _panel->RunPhase1FlowAsync();
  RunSeconds(0.5);
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Seedling);
  // The refused flow must let go of the board again, or the player could not press once there is
  // gold.
  EXPECT_FALSE(_panel->IsPhaseFlowRunning());
  EXPECT_TRUE(Shows("Board/Seedling"));
  EXPECT_TRUE(At("Board/Seedling/Seed").GetComponent<Button>()->IsInteractable());
}

TEST_F(RunScreenTest, ASeedlingDrawPlaysItsCardsAndGivesTheBoardBack) {
  Open();
  const int64_t before = Gold();
  Do("tap Seedling/Seed");
  // Checked before any further time runs: the flow takes the board and the gold at the press, not
  // after its animation.
  EXPECT_TRUE(_panel->IsPhaseFlowRunning());
  EXPECT_LT(Gold(), before);
  WaitUntilIdle();
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Growth);
  EXPECT_TRUE(Shows("Board/Roulette"));
  // The drawn cards are for show and must be gone once the roulette takes the board.
  EXPECT_EQ(CardsOnScreen(), 0);
  EXPECT_EQ(_panel->RuntimeSummaryDisplayData(), Run().CurrentPlantData);
}

// Leaving and coming back while the table is laid out again, and pressing at once: the same cards, no second
// charge, and nothing left over on the table.
TEST_F(RunScreenTest, AReopenedRunTakesNoPressUntilItsTableIsLaidOut) {
  for (const ProtocolType protocol : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    SCOPED_TRACE(int(protocol));
    // A fresh record for each protocol, since the one before has already been played into its
    // protocol.
    Saved().CultivateData = NewSeededRun(11 + int(protocol));
    Open();
    AdvanceTo(PlantV3Phase::Protocol, protocol);
    Reopen();
    const int64_t gold = Gold();
    // The state before the presses is copied. The result is compared as a pointer below, so a new
    // result object with equal contents would fail too.
    const std::shared_ptr<ProtocolResult> result = Run().ProtocolResult;
    const std::vector<PlantV3Card> player = Run().PrecisionPlayerCards;
    const std::vector<bool> left = V3CardAnimHelper::CaptureFaceUpStates(Run().NaturalLeftCards);
    const int extremeIndex = Run().ExtremeCurrentIndex;
    // The presses of the first frame after the opening.
    EXPECT_TRUE(_panel->IsAfkBusy());
    // One press for each protocol. Two of the three do not fit the running protocol anyway; the
    // one that does is held back by the busy board, which is what each turn of the loop is about.
    _panel->RunPrecisionHitFlowAsync();
    _panel->RunNaturalInspectFlowAsync(ProtocolSide::Left);
    _panel->RunExtremeGuessFlowAsync(true);
    EXPECT_EQ(Run().PrecisionPlayerCards.size(), player.size());
    EXPECT_EQ(V3CardAnimHelper::CaptureFaceUpStates(Run().NaturalLeftCards), left);
    EXPECT_EQ(Run().ExtremeCurrentIndex, extremeIndex);
    EXPECT_EQ(Run().ProtocolResult, result);
    WaitUntilIdle();
    EXPECT_EQ(Gold(), gold);
    // The count after one laying out is the measure for the next. Cards left over from the earlier
    // opening would make the second count larger.
    const int onTable = CardsOnScreen();
    Reopen();
    WaitUntilIdle();
    EXPECT_EQ(CardsOnScreen(), onTable);
    EXPECT_EQ(Gold(), gold);
    // Closed here so that the next turn opens the screen on its own record.
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    RunFrames(2);
  }
}

TEST_F(RunScreenTest, AReopeningBeforeTheProtocolRecoversTheSameRunWithoutACharge) {
  Open();
  for (const PlantV3Phase phase : {PlantV3Phase::Seedling, PlantV3Phase::Growth, PlantV3Phase::Maturity}) {
    SCOPED_TRACE(int(phase));
    AdvanceTo(phase);
    const PlantV3Data stats = Run().CurrentPlantData;
    const int64_t gold = Gold();
    Reopen();
    EXPECT_EQ(Run().CurrentPhase, phase);
    EXPECT_EQ(Run().CurrentPlantData, stats);
    EXPECT_EQ(Gold(), gold);
    // These phases have no cards to lay out, so the board is free at once, unlike a run that is
    // reopened within its protocol.
    EXPECT_FALSE(_panel->IsAfkBusy());
    EXPECT_EQ(CardsOnScreen(), 0);
  }
}

// Presses at once after a reopening, twice over: one step, paid once, and no card left on the table.
TEST_F(RunScreenTest, PressesAtOnceAfterAReopeningTakeOneStepAndPayOnce) {
  Open();
  for (const PlantV3Phase phase : {PlantV3Phase::Seedling, PlantV3Phase::Growth}) {
    SCOPED_TRACE(int(phase));
    AdvanceTo(phase);
    Reopen();
    const int64_t gold = Gold();
    const PlantV3ConfigData& config = *_panel->CurrentAfkConfig();
    // Taken from the screen's own config, so the test holds when the prices change.
    const int cost = phase == PlantV3Phase::Seedling ? config.p1.cost : config.p2.cost;
    // No frame runs between the two presses, so the second one meets the flow that the first has
    // started.
    for (int press = 0; press < 2; ++press) {
      if (phase == PlantV3Phase::Seedling) {
        _panel->RunPhase1FlowAsync();
      } else {
        _panel->RunPhase2FlowAsync();
      }
    }
    // Two charges would leave gold - 2 * cost. The check comes before the animations, because the
    // price is taken at the press.
    EXPECT_EQ(Gold(), gold - cost);
    WaitUntilIdle();
    EXPECT_GT(Run().CurrentPhase, phase);
    EXPECT_EQ(CardsOnScreen(), 0);
  }
}

// A flow of an earlier opening wakes on a screen that has been opened again: it leaves the new opening's board alone.
TEST_F(RunScreenTest, AFlowOfAnEarlierOpeningDoesNotFreeTheReopenedBoard) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Reopen();
  _panel->RunEnterPrecisionProtocolAsync();
  ASSERT_TRUE(_panel->IsPhaseFlowRunning());
  // A few frames bring the entering flow under way, and the reopening then catches it in the
  // middle.
  RunFrames(3);
  Reopen();
  // The reopened run is in its protocol, whose table is still being laid out.
  ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_TRUE(_panel->IsPhaseFlowRunning());
  // Time for the old flow to wake. If it cleared the flag on its way out, the second check would
  // find the board free although the table is still being laid out.
  RunSeconds(0.1);
  EXPECT_TRUE(_panel->IsPhaseFlowRunning());
  WaitUntilIdle();
}

TEST_F(RunScreenTest, AnEntryPressOfAnEarlierOpeningEntersNothing) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Reopen();
  RunSeconds(1);
  const int64_t gold = Gold();
  Do("tap Entry/Natural");
  // Comes right after the tap, while the entry button is still answering it and the flow has not
  // begun. The pending start belongs to the closed opening and must be dropped.
  Reopen();
  RunSeconds(1);
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Maturity);
  EXPECT_EQ(Gold(), gold);
  // The reopened screen takes its own press.
  Do("tap Entry/Natural");
  // Without this pause WaitUntilIdle could return at once, before the flow has begun.
  RunSeconds(0.4);
  WaitUntilIdle();
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_LT(Gold(), gold);
}

TEST_F(RunScreenTest, AchievementsThatWaitForTheirPresentationAreKeptWhenTheScreenCloses) {
  Open();
  const int64_t before = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol);
  // Puts the achievement in the queue as a protocol would, without playing one. Nothing presents
  // it, so the close itself has to hand it in.
  _panel->Host().QueueProtocolAchievement(AchievementCode::ObtainNatureProtocol);
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  RunFrames(2);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol), before + 1);
}

TEST_F(RunScreenTest, AchievementsThatWaitForTheirPresentationReachTheSaveOfAPause) {
  Open();
  const int64_t before = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol);
  _panel->Host().QueueProtocolAchievement(AchievementCode::ObtainNatureProtocol);
  Do("pause");
  // Not dirty means that the game data has been written. Were the achievement handed in only after
  // the save, the data would be dirty again and the gain could be lost.
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
  Do("resume");
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol), before + 1);
}

TEST_F(RunScreenTest, AchievementsThatWaitForTheirPresentationReachTheSaveOfAQuit) {
  Open();
  const int64_t before = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol);
  _panel->Host().QueueProtocolAchievement(AchievementCode::ObtainNatureProtocol);
  // Emits the signal alone, so what listens to a quit runs while the game goes on and can still be
  // asked for its state.
  Application::Get().Quitting.Emit();
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::ObtainNatureProtocol), before + 1);
}

// A seed won and left before Start: the record has no run. Either way in from the home makes it, and the run screen
// opens on its seedling step.
TEST_F(RunScreenTest, ARecordLeftBeforeItsRunOpensTheRunScreenFromEitherHomeButton) {
  for (const std::string_view button : {"HomePanel/Seed", "HomePanel/Pot"}) {
    SCOPED_TRACE(button);
    // Makes a record without a run. It is done in each turn, since the button before has given the
    // record its run.
    Saved().UpdateUserGrowthData(0);
    ASSERT_FALSE(Saved().CultivateData->V3RunData);
    Do(fmt::format("tap {}", button));
    RunSeconds(1);
    ASSERT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
    // The home button opened the screen, not Open, so the helpers need their panel set by hand.
    _panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
    EXPECT_TRUE(Saved().CultivateData->V3RunData);
    EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Seedling);
    EXPECT_TRUE(Shows("Board/Seedling"));
    Do("tap PlantV3HostPanel/Close");
    RunSeconds(1);
    EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  }
}

// ---- Played with real taps ----

// With SPROUT_RUN_SHOTS naming a folder, each step leaves its screenshot there.
class RunScreenPlayTest : public RunScreenTest {
 protected:
  void Shot(std::string_view name) {
    // Without the variable this does nothing, so an ordinary run writes no pictures.
    if (const char* folder = std::getenv("SPROUT_RUN_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
  void TapAndSettle(std::string_view path) {
    Do(fmt::format("tap {}", path));
    // An entry button answers the press before its flow starts.
    RunSeconds(0.4);
    WaitUntilIdle();
    RunSeconds(0.5);
  }
  // What the strip shows is what the run holds.
  void ExpectTheStripShowsTheRun() {
    const PlantV3Data& stats = Run().CurrentPlantData;
    EXPECT_EQ(TextOf("TopInfo/Top/Root/Text"), "根\n" + std::to_string(stats.Root));
    EXPECT_EQ(TextOf("TopInfo/Top/Leaf/Text"), "叶\n" + std::to_string(stats.Leaf));
    EXPECT_EQ(TextOf("TopInfo/Top/Fruit/Text"), "果\n" + std::to_string(stats.Fruit));
  }
  // The cards of the run on the protocol's table: one object for each, and no other.
  int TableCards() const {
    // The default stands for Extreme, the one protocol left. A run that has not chosen a protocol
    // yet has no table to count, so this is called after the entry.
    switch (Run().SelectedProtocol) {
      case ProtocolType::Natural:
        return int(Run().NaturalLeftCards.size() + Run().NaturalRightCards.size());
      case ProtocolType::Precision:
        return int(Run().PrecisionDealerCards.size() + Run().PrecisionPlayerCards.size());
      default:
        return int(Run().ExtremeCards.size());
    }
  }
};

TEST_F(RunScreenPlayTest, EachProtocolPlaysToItsEndWithRealTaps) {
  struct Case {
    ProtocolType Protocol;
    std::string_view Entry;
    std::vector<std::string_view> Moves;
  };
  for (const Case& game : {Case{ProtocolType::Natural, "Entry/Natural", {"Predictions/PredictLeft"}},
                           Case{ProtocolType::Precision, "Entry/Precision", {"Actions/Hit", "Actions/Stand"}},
                           Case{ProtocolType::Extreme, "Entry/Extreme", {"Actions/Higher", "Actions/CashOut"}}}) {
    // Drops the six characters of "Entry/", so "Entry/Natural" gives "Natural".
    const std::string name(game.Entry.substr(6));
    SCOPED_TRACE(name);
    Saved().CultivateData = NewSeededRun(20 + int(game.Protocol));
    Open();
    Shot(name + "-1-seedling");
    TapAndSettle("Seedling/Seed");
    ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Growth);
    ExpectTheStripShowsTheRun();
    Shot(name + "-2-roulette");
    TapAndSettle("Machine/Pull");
    ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Maturity);
    Shot(name + "-3-entry");
    const int64_t gold = Gold();
    TapAndSettle(game.Entry);
    ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Protocol);
    EXPECT_LT(Gold(), gold);
    ExpectTheStripShowsTheRun();
    EXPECT_EQ(CardsOnScreen(), TableCards());
    EXPECT_EQ(TextOf("TopInfo/Top/Multiplier/Text"),
              PlantV3LabelHelper::FormatTotalMultiplierText(_panel->GetDisplayedTotalMultiplier(&Run())));
    Shot(name + "-4-table");
    for (const std::string_view move : game.Moves) {
      // A move can end the protocol early, and the next button would then no longer be there to
      // tap.
      if (Run().CurrentPhase != PlantV3Phase::Protocol) break;
      TapAndSettle(move);
      Shot(name + "-5-" + std::string(move.substr(move.find('/') + 1)));
    }
    // Whether the moves end the protocol depends on the cards, so both outcomes are allowed; the
    // table is counted only if the protocol is still on.
    EXPECT_GE(Run().CurrentPhase, PlantV3Phase::Protocol);
    if (Run().CurrentPhase == PlantV3Phase::Protocol) EXPECT_EQ(CardsOnScreen(), TableCards());
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    RunFrames(2);
  }
}

// ---- The idle robot's hooks ----

TEST_F(RunScreenTest, TheRobotWaitsWhileAFlowHoldsTheBoard) {
  Open();
  EXPECT_TRUE(_panel->CanAfkRunPhase1());
  // The run is still at its first phase, so the second is refused for its order and not for want
  // of gold.
  EXPECT_FALSE(_panel->CanAfkRunPhase2());
  _panel->ExecuteAfkPhase1();
  EXPECT_TRUE(_panel->IsAfkBusy());
  EXPECT_FALSE(_panel->CanAfkRunPhase2());
  EXPECT_FALSE(_panel->TryExecuteAfkAction(PlantV3StrategyAction::EnterNatural));
  WaitUntilIdle();
  EXPECT_TRUE(_panel->CanAfkRunPhase2());
  // Changes nothing but the gold, so the refusal that follows can come only from the price.
  SetGold(0);
  EXPECT_FALSE(_panel->CanAfkRunPhase2());
}

TEST_F(RunScreenTest, TheRobotEntersOnlyAnUnlockedProtocolThatItCanPayFor) {
  Open();
  AdvanceTo(PlantV3Phase::Maturity);
  Reopen();
  // GREEN is the entry for Natural. The unlock is taken away behind the screen's back, after the
  // constructor had given it.
  Saved().MvpStrategy["GREEN"] = false;
  // This test looks at the phase and the price but not at the lock; the one that takes a protocol
  // adds the lock. The robot's action must go by the stricter of the two.
  EXPECT_TRUE(_panel->CanAfkEnterNaturalProtocol());
  EXPECT_FALSE(_panel->CanAfkEnterProtocol(ProtocolType::Natural));
  EXPECT_FALSE(_panel->TryExecuteAfkAction(PlantV3StrategyAction::EnterNatural));
  Saved().MvpStrategy["GREEN"] = true;
  SetGold(0);
  EXPECT_FALSE(_panel->TryExecuteAfkAction(PlantV3StrategyAction::EnterNatural));
  SetGold(PlentyOfGold);
  EXPECT_TRUE(_panel->TryExecuteAfkAction(PlantV3StrategyAction::EnterNatural));
  EXPECT_TRUE(_panel->IsAfkBusy());
  WaitUntilIdle();
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_EQ(Run().SelectedProtocol, ProtocolType::Natural);
  EXPECT_TRUE(_panel->CurrentAfkNaturalProtocolResult());
  EXPECT_TRUE(_panel->CanAfkResolveNaturalPrediction());
}

TEST_F(RunScreenTest, TheAssessmentOpensOnlyFromASettledRun) {
  Open();
  // The run has barely begun, so the call must neither close the screen nor leave a transition
  // marked as running, which would stand in the way of the real one later.
  _panel->OpenAssessmentViewFromSettlement();
  RunFrames(2);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
  AdvanceTo(PlantV3Phase::Settlement);
  // The settlement itself moves the run on to Submit, the phase from which the assessment may be
  // opened.
  ASSERT_TRUE(_panel->Host().ExecuteSettlement());
  ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
  // The settlement view has not shown its summary, so the robot may not leave yet; the button may.
  EXPECT_FALSE(_panel->CanAfkOpenAssessment());
  _panel->OpenAssessmentViewFromSettlement();
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  // The assessment's transit takes over, and ends the transition.
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::AssessmentLoadingPanel));
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
}

TEST_F(RunScreenTest, TheRobotsOtherActionsStartNothing) {
  Open();
  for (const PlantV3StrategyAction action : {PlantV3StrategyAction::None, PlantV3StrategyAction::Wait}) {
    EXPECT_FALSE(_panel->TryExecuteAfkAction(action));
    // None and Wait have no button to point at. The lookup throws, so a caller has to sort them
    // out before asking for a target.
    EXPECT_THROW(_panel->GetAfkActionTarget(action), std::out_of_range);
  }
  EXPECT_FALSE(_panel->IsAfkBusy());
  EXPECT_TRUE(_panel->GetAfkActionTarget(PlantV3StrategyAction::EnterExtreme));
  EXPECT_TRUE(_panel->GetAfkPhase1Target());
}

// These rules are static functions of the run and its result, so they are tested on plain values
// without launching the game.
TEST(RunScreenRules, TheProtocolActionTestsFollowTheResult) {
  PlantV3RunData run;
  run.CurrentPhase = PlantV3Phase::Protocol;
  ProtocolResult result;
  result.CanHit = true;
  result.CanCashOut = false;
  run.SelectedProtocol = ProtocolType::Precision;
  // The last argument says whether the action is a hit. The result has been given CanHit alone, so
  // true passes and false does not.
  EXPECT_TRUE(PlantV3HostPanel::CanExecutePrecisionAction(&run, &result, true));
  EXPECT_FALSE(PlantV3HostPanel::CanExecutePrecisionAction(&run, &result, false));
  // The same result is refused as long as another protocol is selected.
  EXPECT_FALSE(PlantV3HostPanel::CanExecuteExtremeGuess(&run, &result));
  run.SelectedProtocol = ProtocolType::Extreme;
  // A guess does not need CanCashOut, which is still false here; cashing out does.
  EXPECT_TRUE(PlantV3HostPanel::CanExecuteExtremeGuess(&run, &result));
  EXPECT_FALSE(PlantV3HostPanel::CanExecuteExtremeCashOut(&run, &result));
  result.CanCashOut = true;
  EXPECT_TRUE(PlantV3HostPanel::CanExecuteExtremeCashOut(&run, &result));
  // A finished result stops the guess although nothing else has changed.
  result.Finished = true;
  EXPECT_FALSE(PlantV3HostPanel::CanExecuteExtremeGuess(&run, &result));
  // A null run gives false and is not read.
  EXPECT_FALSE(PlantV3HostPanel::CanExecuteExtremeCashOut(nullptr, &result));
  // Zero carries a plus sign as well, so the text has a sign in each case.
  EXPECT_EQ(PlantV3HostPanel::FormatSignedRuntimeDelta(0), "+0");
  EXPECT_EQ(PlantV3HostPanel::FormatSignedRuntimeDelta(12), "+12");
  EXPECT_EQ(PlantV3HostPanel::FormatSignedRuntimeDelta(-3), "-3");
  using Level = PlantV3FeedbackShakeLevel;
  // The values stand on both sides of a limit: 0.34 is still Small and 0.35 is already Medium.
  // There is no level above Large, so 3.0 gives the same as 0.8.
  for (const auto& [delta, level] :
       {std::pair{0.0f, Level::Tiny}, std::pair{0.1f, Level::Small}, std::pair{0.34f, Level::Small},
        std::pair{0.35f, Level::Medium}, std::pair{0.8f, Level::Large}, std::pair{3.0f, Level::Large}}) {
    EXPECT_EQ(PlantV3HostPanel::ResolveRuntimeMultiplierShakeLevel(delta), level) << delta;
  }
}

// ---- The stats strip ----

TEST_F(RunScreenTest, TheStripCountsUpToANewTargetAndShowsTheSameTargetAtOnce) {
  Open();
  // A copy, so the run keeps its stats and only the strip's display is given the new target.
  PlantV3Data target = Run().CurrentPlantData;
  target.Root += 30;
  _panel->ApplyPreviewSummaryAnimated(target);
  RunFrames(2);
  // After two frames the count is still on its way, so the display is neither finished nor has it
  // jumped to the target.
  EXPECT_NE(_panel->RuntimeSummaryDisplayData(), target);
  RunSeconds(0.5);
  EXPECT_EQ(_panel->RuntimeSummaryDisplayData(), target);
  EXPECT_EQ(TextOf("TopInfo/Top/Root/Text"), "根\n" + std::to_string(target.Root));
  // The same target again shows at once.
  _panel->ApplyPreviewSummaryAnimated(target);
  // No frame has run since the call, so a count that started again would show here.
  EXPECT_EQ(_panel->RuntimeSummaryDisplayData(), target);
}

}  // namespace
}  // namespace sprout
