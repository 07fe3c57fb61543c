/*
 * Opens the result panel on runs built to a chosen grade and compares the account before and
 * after. The panel books a run's gains as it opens, while the top bar and the gauge hear of them
 * first as held amounts and later as fly-ins or releases. So the tests read `Figures` at once for
 * what is booked, and let time run before they read the logged events for what is shown. A wait of
 * 0.2 seconds closes the panel before its stamp, and one of 8 seconds lets the show play out.
 * Where a loop keeps one account going, figures are compared as differences or set anew in each
 * pass.
 */
#include "autoplay/RunPlayer.h"
#include "engine/fields/TypeOf.h"
#include "engine/system/Clock.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/achievements/AchievementData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "institute/assessment/EvaluationResultPanel.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/PlantHistoryData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/ads/ADManager.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr int Crop = 0;

// A gold fly-in as the top bar hears it.
struct GoldFlyIn {
  int Amount = 0;
  bool EffectOnly = false;
  // A hold asks the bar to keep back an amount that is already on the account; the same event with
  // a negative amount gives it back.
  bool HoldOnly = false;
};

struct GoldLog : Object {
  std::vector<GoldFlyIn> Events;

  int Count(bool effectOnly, bool holdOnly, int amount) const {
    return int(std::ranges::count_if(Events, [&](const GoldFlyIn& event) {
      return event.EffectOnly == effectOnly && event.HoldOnly == holdOnly && event.Amount == amount;
    }));
  }
};

// What an assessment may move, as the account has it.
struct Figures {
  int64_t Gold = 0;
  int64_t TotalCoin = 0;
  int64_t Experience = 0;
  size_t History = 0;
  int Rounds = 0;
  int DaysToExpo = 0;
  bool HasRecord = false;

  static Figures Now(int cropId) {
    AccountGameData& game = *Account::Instance()->AccountGameData;
    const ResearchInstituteData& institute = ResearchInstituteMgr::Data();
    const auto history = game.PlantHistoryDataDict.find(std::to_string(cropId));
    return {game.GoldCurrency(),         AchievementMgr::Instance()->GetAchieveCount(AchievementCode::TotalCoin),
            institute.TotalExp,          history == game.PlantHistoryDataDict.end() ? 0 : history->second.size(),
            institute.TotalPlayedRounds, institute.DaysToExpo,
            bool(game.CultivateData)};
  }
};

class EvaluationResultPanelTest : public PanelTest {
 protected:
  EvaluationResultPanelTest() { Start(); }

  void Start() {
    LoadAccountAndStartClock();
    _script = std::make_shared<SystemScript>();
    _script->Active();
    _gold = std::make_shared<GoldLog>();
    // The log is also the owner that the binding is registered under, and tests that listen to
    // more events pass it too.
    Bus().BindEvent(GameEventCode::AddGoldByAnim,
                    {_gold.get(), [this](const EventArg& arg) {
                       // Events may come with fewer arguments, and a flag that is missing reads as
                       // false: with three arguments both flags are false.
                       _gold->Events.push_back({arg.GetNumber<int>(0), arg.Count() > 3 && arg[3].Get<bool>(),
                                                arg.Count() > 4 && arg[4].Get<bool>()});
                     }});
  }

  // An unsettled run of the crop whose stats give that grade, and that spent `cost` on strategies.
  static std::shared_ptr<UserCultivateData> RunOfGrade(EQualityLevel grade, int cost = 0) {
    std::shared_ptr<UserCultivateData> record = NewSeededRun(3, Crop);
    record->V3RunData = nullptr;
    PlantBaseData stats;
    // Climbs in steps of 3 percent with all five stats equal and stops at the first value that
    // prices at the grade. The stats keep the last value tried, so a sweep that runs out or steps
    // over the grade is caught by the check after the loop.
    for (float value = 1; value < 5000; value *= 1.03f) {
      stats.Appearance = stats.Taste = stats.Quality = stats.Storage = stats.Nutrition = value;
      if (PlantStrategySystem::Instance()->CalculatePrice(stats).Quality == grade) break;
    }
    EXPECT_EQ(PlantStrategySystem::Instance()->CalculatePrice(stats).Quality, grade);
    record->PhaseContext->PlantData = stats;
    record->PhaseContext->StrategyCost = cost;
    record->TotalCost = cost;
    return record;
  }

  // Hands the run to the account before opening, because the panel takes it from there. No time
  // passes in here, so checks made right after the call see what the opening alone has done.
  Ref<EvaluationResultPanel> Assess(std::shared_ptr<UserCultivateData> record) {
    Account::Instance()->AccountGameData->CultivateData = std::move(record);
    Views().OpenView(UIPanel::EvaluationResultPanel);
    return Views().GetViewModule<EvaluationResultPanel>(UIPanel::EvaluationResultPanel);
  }

  static bool Shown(std::string_view name) {
    return NodeOf(UIPanel::EvaluationResultPanel, name).IsActiveInHierarchy();
  }
  static std::string TextOf(std::string_view path) {
    return Views().GetView(UIPanel::EvaluationResultPanel)->GetNode().Find(path)->GetComponent<Label>()->Text();
  }

  std::shared_ptr<GoldLog> _gold;

 private:
  std::shared_ptr<SystemScript> _script;
};

TEST_F(EvaluationResultPanelTest, AQuitAtAnyFrameKeepsEveryGainExactlyOnce) {
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
  // Six rounds take one day each, from 20 down to 14, which stays clear of the last day, where the
  // countdown waits for its story.
  ResearchInstituteMgr::Data().DaysToExpo = 20;
  int round = 0;
  // Frame 0 quits before a single frame has run, so the gains must be in place by the end of the
  // opening call itself.
  for (const int quitFrame : {0, 1, 19, 60, 150, 400}) {
    SCOPED_TRACE(quitFrame);
    const Figures before = Figures::Now(Crop);
    const Ref<EvaluationResultPanel> panel = Assess(RunOfGrade(EQualityLevel::B));
    const int gold = panel->BaseGoldReward();
    ASSERT_GT(gold, 0);
    RunFrames(quitFrame);
    // The quit writes what is marked, and the restart reads it back.
    ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
    LoadAccountAndStartClock();
    ++round;

    const Figures after = Figures::Now(Crop);
    EXPECT_EQ(after.Gold, before.Gold + gold);
    EXPECT_EQ(after.TotalCoin, before.TotalCoin + gold);
    EXPECT_GT(after.Experience, before.Experience);
    EXPECT_EQ(after.History, before.History + 1);
    EXPECT_EQ(after.Rounds, before.Rounds + 1);
    EXPECT_EQ(after.DaysToExpo, before.DaysToExpo - 1);
    EXPECT_FALSE(after.HasRecord);

    // The restarted game has nothing left to assess.
    ExpectError("CultivateData 为空");
    // With the record gone, the panel reports the error announced above and must move no figure.
    Views().OpenView(UIPanel::EvaluationResultPanel);
    RunSeconds(3);
    // It holds the focus, so that the home's pop-ups wait, and still offers its way out.
    EXPECT_TRUE(Views().GetView(UIPanel::EvaluationResultPanel)->HasFocusView());
    EXPECT_TRUE(Shown("Close"));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
    const Figures again = Figures::Now(Crop);
    EXPECT_EQ(again.Gold, after.Gold);
    EXPECT_EQ(again.Experience, after.Experience);
    EXPECT_EQ(again.History, after.History);
    EXPECT_EQ(again.Rounds, after.Rounds);
  }
  EXPECT_EQ(round, 6);
}

TEST_F(EvaluationResultPanelTest, TheEveOfAnExpoHoldsUntilItsStoryAndOnlyTheRunAfterItIsTheEntry) {
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  // Starting at 2, the first run brings the count to 1 and leaves the story pending. The next two
  // runs keep it at 1 and enter no plant. Only the run after the story is cleared takes it to 0
  // and becomes the entry.
  institute.DaysToExpo = 2;
  const auto assess = [this] {
    Assess(RunOfGrade(EQualityLevel::B));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  };
  for (int run = 0; run < 3; ++run) {
    assess();
    EXPECT_EQ(institute.DaysToExpo, 1) << run;
    EXPECT_TRUE(institute.PendingExpoPrepareStory) << run;
    EXPECT_TRUE(institute.BestPlantInCycle->finalName.empty()) << run;
  }
  institute.ClearPendingExpoPrepareStory();
  assess();
  EXPECT_EQ(institute.DaysToExpo, 0);
  EXPECT_FALSE(institute.BestPlantInCycle->finalName.empty());
}

TEST_F(EvaluationResultPanelTest, TheHeldGoldFliesInOnceOrIsReleasedByAnEarlyClose) {
  struct Case {
    double ClosedAfter;
    bool FliesIn;
  };
  // At 0.2 seconds the gold has not flown yet, so closing sends a hold of minus the same amount.
  // At 8 seconds it has flown as a mere effect, and nothing is left to give back.
  for (const Case c : {Case{0.2, false}, Case{8, true}}) {
    SCOPED_TRACE(c.ClosedAfter);
    _gold->Events.clear();
    const int64_t start = Figures::Now(Crop).Gold;
    const Ref<EvaluationResultPanel> panel = Assess(RunOfGrade(EQualityLevel::B));
    const int gold = panel->BaseGoldReward();
    EXPECT_EQ(Figures::Now(Crop).Gold, start + gold);
    EXPECT_EQ(_gold->Count(false, true, gold), 1);
    RunSeconds(c.ClosedAfter);
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
    EXPECT_EQ(_gold->Count(true, false, gold), c.FliesIn ? 1 : 0);
    EXPECT_EQ(_gold->Count(false, true, -gold), c.FliesIn ? 0 : 1);
    EXPECT_EQ(Figures::Now(Crop).Gold, start + gold);
  }
}

// A full engine pays its overflow at opening; the top bar must not show it before the heat flies to the gauge,
// which then holds it for its own coins. A close before that gives the hold back. The run that sets off the overheat
// fills the gauge before its own heat point is written, and that point is paid in units at opening too, once.
TEST_F(EvaluationResultPanelTest, TheEngineOverflowIsHeldUntilTheHeatIsSent) {
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::HeatEngine);
  struct Case {
    int Heat;
    int Overheat;
    int Gold;
    int Rp;
    // Counted for the achievements, as a fly-in that grants it would count it.
    bool CountsCoin;
  };
  const GameConstConfig& constants = *GameConstConfig::Instance();
  // One short of the maximum, so this run sets off the overheat: the gauge goes from 60 to 100,
  // and the run's own point then overflows and is paid as one unit of each currency.
  const Case overheat{60, HeatEngineConfig::OverheatMax - 1, constants.UnitGoldValue(), constants.UnitRpValue(), true};
  const Case full{100, 0, HeatEngineConfig::DynamicUg(), HeatEngineConfig::DynamicUr(), false};
  int heatSent = 0;
  std::optional<std::pair<int, int>> paidShown;
  Bus().BindEvent(GameEventCode::Heat_AddHeatByAnim, {_gold.get(), [&](const EventArg& arg) {
                                                        ++heatSent;
                                                        // Only an event whose third argument is set carries
                                                        // the paid amounts, in its fourth and fifth; without
                                                        // one `paidShown` stays empty.
                                                        if (arg[2].Get<bool>())
                                                          paidShown = {arg.GetNumber<int>(3), arg.GetNumber<int>(4)};
                                                      }});
  for (const Case& c : {full, overheat}) {
    for (const double closedAfter : {0.2, 8.0}) {
      SCOPED_TRACE(testing::Message() << c.Heat << " " << closedAfter);
      // The account runs on through all four passes, so heat, overheat and cooldown are set anew;
      // otherwise the overheat of one pass would change the next.
      HeatEngineData& heat = HeatEngineManager::Instance()->Data();
      heat.Heat = c.Heat;
      heat.Overheat = c.Overheat;
      heat.InCooldown = false;
      _gold->Events.clear();
      heatSent = 0;
      paidShown.reset();
      const Figures before = Figures::Now(Crop);
      const int64_t rp = Account::Instance()->AccountGameData->PointCurrency();
      const int base = Assess(RunOfGrade(EQualityLevel::B))->BaseGoldReward();
      EXPECT_EQ(Figures::Now(Crop).Gold - before.Gold, base + c.Gold);
      EXPECT_EQ(Account::Instance()->AccountGameData->PointCurrency() - rp, c.Rp);
      // The achievement count takes in the run's own gold in both cases, but the overflow only
      // where the case says so.
      EXPECT_EQ(Figures::Now(Crop).TotalCoin - before.TotalCoin, base + (c.CountsCoin ? c.Gold : 0));
      EXPECT_EQ(heat.Heat, 100);
      EXPECT_EQ(_gold->Count(false, true, c.Gold), 1);
      RunSeconds(closedAfter);
      EXPECT_EQ(heatSent, closedAfter > 1 ? 1 : 0);
      if (closedAfter > 1) EXPECT_EQ(paidShown, std::pair(c.Gold, c.Rp));
      Views().CloseAllView();
      RunSeconds(MotionSeconds);
      // One release is due either way: the early close gives the hold back, and otherwise the
      // gauge takes over when the heat is sent.
      EXPECT_EQ(_gold->Count(false, true, -c.Gold), 1);
      EXPECT_EQ(Figures::Now(Crop).Gold - before.Gold, base + c.Gold);
    }
  }
}

// The run's heat and star are the record's from the opening, with the rest of the run: the gauge is told to hold them
// back, and then either the fly-ins that show them are sent or a close before the stamp gives the hold back.
TEST_F(EvaluationResultPanelTest, TheRunsHeatAndStarAreWrittenAtOpeningAndHeldOnTheGaugeUntilSent) {
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::HeatEngine);
  struct Told {
    int HeatHeld = 0;
    int StarsHeld = 0;
    int HeatFlown = 0;
    int StarsFlown = 0;
  } told;
  // Adds the amount to the held or the flown sum by the flag at position `item`; an event too
  // short to have that flag counts as flown. Releases are negative, so a hold of 1 that is given
  // back sums to 0.
  const auto heldOr = [](const EventArg& arg, int item, int& held, int& flown) {
    (arg.Count() > item && arg[item].Get<bool>() ? held : flown) += arg.GetNumber<int>(0);
  };
  Bus().BindEvent(GameEventCode::Heat_AddHeatByAnim,
                  {_gold.get(), [&](const EventArg& arg) { heldOr(arg, 5, told.HeatHeld, told.HeatFlown); }});
  Bus().BindEvent(GameEventCode::Heat_AddStarByAnim,
                  {_gold.get(), [&](const EventArg& arg) { heldOr(arg, 2, told.StarsHeld, told.StarsFlown); }});
  HeatEngineData& heat = HeatEngineManager::Instance()->Data();
  heat.TotalCultivationCount = HeatEngineConfig::StarDropMinCultivations;
  for (const double closedAfter : {0.2, 8.0}) {
    SCOPED_TRACE(closedAfter);
    const bool sent = closedAfter > 1;
    int drawn = 0;
    // A star is a matter of chance, so the run is repeated up to 12 times until one is drawn. The
    // checks hold for the runs without a star as well, with 0 held and 0 flown.
    for (int run = 0; run < 12 && drawn == 0; ++run) {
      told = {};
      heat.Heat = 50;
      heat.Stars = 0;
      Assess(RunOfGrade(EQualityLevel::B));
      EXPECT_EQ(heat.Heat, 51);
      drawn = heat.Stars;
      EXPECT_EQ(told.HeatHeld, 1);
      EXPECT_EQ(told.StarsHeld, drawn);
      RunSeconds(closedAfter);
      Views().CloseAllView();
      RunSeconds(MotionSeconds);
      // Once the heat is sent, the held sum stays at 1, since the fly-in is summed apart and no
      // negative hold follows on the bus. After an early close it is 1 - 1 = 0.
      EXPECT_EQ(told.HeatHeld, sent ? 1 : 0);
      EXPECT_EQ(told.StarsHeld, sent ? drawn : 0);
      EXPECT_EQ(told.HeatFlown, sent ? 1 : 0);
      EXPECT_EQ(told.StarsFlown, sent ? drawn : 0);
      EXPECT_EQ(heat.Heat, 51);
      EXPECT_EQ(heat.Stars, drawn);
    }
    EXPECT_EQ(drawn, 1) << "no run drew a star";
  }
}

// The first assessment earns an achievement at opening, but its toast waits for the stamp instead of covering the
// sheet as it flies in; a close before the stamp lets it out.
TEST_F(EvaluationResultPanelTest, AnAchievementEarnedAtOpeningIsToastedAtTheStamp) {
  for (const double closedAfter : {0.0, 0.2}) {
    SCOPED_TRACE(closedAfter);
    // Earned afresh each time.
    AchievementMgr::GetAchievementData().AchieveIDs.clear();
    AchievementMgr::Instance()->CurAchievementCompletes.clear();
    const size_t earned = 0;
    Assess(RunOfGrade(EQualityLevel::D));
    EXPECT_GT(AchievementMgr::GetAchievementData().AchieveIDs.size(), earned);
    EXPECT_FALSE(Views().IsOpenedView(UIPanel::AchievementTip));
    if (closedAfter > 0) {
      RunSeconds(closedAfter);
      EXPECT_FALSE(Views().IsOpenedView(UIPanel::AchievementTip));
      // Only this panel is closed and no time passes before the check, so the toast must come with
      // the close itself.
      Views().CloseView(UIPanel::EvaluationResultPanel);
    } else {
      RunSeconds(1.5);
    }
    EXPECT_TRUE(Views().IsOpenedView(UIPanel::AchievementTip));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  }
}

TEST_F(EvaluationResultPanelTest, LowGradesTakeTheFastPathAndHighOnesRollTheProfit) {
  struct Case {
    EQualityLevel Grade;
    int Cost;
    bool ButtonsWithinASecond;
  };
  for (const Case c : {Case{EQualityLevel::D, 0, true}, Case{EQualityLevel::C, 0, true},
                       Case{EQualityLevel::B, 0, false}, Case{EQualityLevel::S, 40, false}}) {
    SCOPED_TRACE(EnumName(c.Grade));
    const Ref<EvaluationResultPanel> panel = Assess(RunOfGrade(c.Grade, c.Cost));
    RunSeconds(1.1);
    EXPECT_EQ(Shown("Close"), c.ButtonsWithinASecond);
    RunSeconds(6);
    EXPECT_TRUE(Shown("Close"));
    EXPECT_EQ(TextOf("Report/Bg/Seal/Letter"), EnumName(c.Grade));
    // The profit is the gold less what the run spent, so only the S case, with its cost of 40,
    // tells the two apart.
    const int profit = panel->BaseGoldReward() - c.Cost;
    EXPECT_EQ(TextOf("Report/Bg/Rewards/Profit/Value"), EvaluationResultPanel::FormatProfitText(profit));
    EXPECT_EQ(
        NodeOf(UIPanel::EvaluationResultPanel, "Profit").FindDescendant("Value")->GetComponent<Label>()->FontSize(),
        EvaluationResultPanel::ResolveProfitFontSize(profit));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
  }
}

TEST_F(EvaluationResultPanelTest, TheProfitCountGrowsWithTheAmount) {
  struct Case {
    int Profit;
    float Duration;
    float FontSize;
    std::string Text;
  };
  // Up to 1000 the count lasts 0.35 seconds at size 45. Above that it starts from 0.5 seconds and
  // grows over the 59000 up to 60000, where 2.5 seconds and size 90 are the ceiling; so 1001 adds
  // one part in 59000 of 2 seconds and of 45 in size. A loss of 70000 takes the short time but the
  // full size, because the size goes by the amount without its sign. Zero is written without a
  // plus.
  for (const Case& c :
       {Case{1000, 0.35f, 45, "+1000 <sprite name=gold>"},
        Case{1001, 0.5f + 2.0f / 59000, 45 + 45.0f / 59000, "+1001 <sprite name=gold>"},
        Case{60000, 2.5f, 90, "+60000 <sprite name=gold>"}, Case{90000, 2.5f, 90, "+90000 <sprite name=gold>"},
        Case{-70000, 0.35f, 90, "-70000 <sprite name=gold>"}, Case{0, 0.35f, 45, "0 <sprite name=gold>"}}) {
    SCOPED_TRACE(c.Profit);
    EXPECT_FLOAT_EQ(EvaluationResultPanel::ResolveProfitJumpDuration(c.Profit), c.Duration);
    EXPECT_FLOAT_EQ(EvaluationResultPanel::ResolveProfitFontSize(c.Profit), c.FontSize);
    EXPECT_EQ(EvaluationResultPanel::FormatProfitText(c.Profit), c.Text);
  }
}

TEST_F(EvaluationResultPanelTest, TheAdIsOfferedForGoldOrFansAndPaysTheHeatRateOnce) {
  // No gold and no fans: nothing to multiply.
  std::shared_ptr<UserCultivateData> unpaid = RunOfGrade(EQualityLevel::D);
  // A sale rate of 0 takes away the gold while fans may remain, so the offer is expected just when
  // there are fans.
  unpaid->PhaseContext->SellPriceRate = 0;
  const Ref<EvaluationResultPanel> free = Assess(unpaid);
  EXPECT_EQ(free->BaseGoldReward(), 0);
  RunSeconds(3);
  EXPECT_TRUE(Shown("Close"));
  EXPECT_EQ(Shown("Ad"), free->BaseFanReward() > 0);
  Views().CloseAllView();
  RunSeconds(MotionSeconds);

  HeatEngineManager::Instance()->Data().Heat = 100;
  // The percentage is 200 plus the heat, so a full gauge gives 300.
  EXPECT_EQ(EvaluationResultPanel::GetAdBonusPercent(), 300);
  const Ref<EvaluationResultPanel> panel = Assess(RunOfGrade(EQualityLevel::B));
  RunSeconds(8);
  ASSERT_TRUE(Shown("Ad"));
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Text"), "额外领取300%");
  const int64_t before = Figures::Now(Crop).Gold;
  ADManager::SetTestModel();
  for (int tap = 0; tap < 2; ++tap) {
    NodeOf(UIPanel::EvaluationResultPanel, "Ad").GetComponent<Button>()->Clicked.Emit();
    RunSeconds(1);
  }
  EXPECT_FALSE(Shown("Ad"));
  const int bonus = RoundToInt(double(EvaluationResultPanel::GetAdBonusRate()) * panel->BaseGoldReward());
  EXPECT_EQ(Figures::Now(Crop).Gold, before + bonus);
}

// The offer names the heat as it stands while the screen waits for the player, and midnight's reset puts it at 0.
TEST_F(EvaluationResultPanelTest, TheAdsOfferFollowsTheHeatAcrossMidnight) {
  // 200 + 22 makes the 222 of the text. This test completes no heat engine intro, and it expects
  // the run to add no point of its own.
  HeatEngineManager::Instance()->Data().Heat = 22;
  // Moves the clock to one minute before midnight: from a start at 10:00 that is 50400 - 60
  // seconds. The 8 seconds below stay within the old day, and the jump of 60 then crosses into the
  // next.
  Clock::Jump((StartTime().Date().AddDays(1) - StartTime()).TotalSeconds() - 60);
  Assess(RunOfGrade(EQualityLevel::B));
  RunSeconds(8);
  ASSERT_TRUE(Shown("Ad"));
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Text"), "额外领取222%");
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Detail"), "200%当前热度值引擎22%");
  Clock::Jump(60);
  RunSeconds(1);
  ASSERT_EQ(HeatEngineManager::Instance()->CurrentHeat(), 0);
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Text"), "额外领取200%");
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Detail"), "200%当前热度值引擎0%");

  // A share locks the video for a moment; a change of heat then writes the figures and leaves the lock alone.
  const Ref<Button> video = NodeOf(UIPanel::EvaluationResultPanel, "Ad").GetComponent<Button>();
  ASSERT_TRUE(video->IsInteractable());
  Finger::Tap(NodeOf(UIPanel::EvaluationResultPanel, "Share"));
  RunFrames(2);
  ASSERT_FALSE(video->IsInteractable());
  HeatEngineManager::Instance()->Data().Heat = 50;
  // Writing the field tells no one, so the event is sent by hand. The label is read with no frame
  // in between, so the panel must rewrite it as it hears the event.
  Bus().SendEvent(GameEventCode::Heat_ValueChanged);
  EXPECT_EQ(TextOf("Buttons/Row/Ad/Face/Text"), "额外领取250%");
  EXPECT_FALSE(video->IsInteractable());
  RunSeconds(2);
  EXPECT_TRUE(video->IsInteractable());
}

TEST_F(EvaluationResultPanelTest, TheHistoryMarksTheBestGradeAndTheCheapestRun) {
  const auto latest = [] {
    return Account::Instance()->AccountGameData->PlantHistoryDataDict.at(std::to_string(Crop)).back();
  };
  struct Case {
    EQualityLevel Grade;
    int Cost;
    bool Best;
    bool Cheapest;
  };
  int count = 0;
  // A run must beat the earlier ones to be marked. The first has nothing before it and gets both
  // marks, and its equal gets neither. A at 60 is better but dearer, and C at 10 is cheaper but
  // worse.
  for (const Case c : {Case{EQualityLevel::B, 50, true, true}, Case{EQualityLevel::B, 50, false, false},
                       Case{EQualityLevel::A, 60, true, false}, Case{EQualityLevel::C, 10, false, true}}) {
    Assess(RunOfGrade(c.Grade, c.Cost));
    Views().CloseAllView();
    RunSeconds(MotionSeconds);
    ++count;
    EXPECT_EQ(latest()->qualityLevel, c.Grade);
    EXPECT_EQ(latest()->exploreCount, count);
    EXPECT_EQ(latest()->isMaxQuality, c.Best) << count;
    EXPECT_EQ(latest()->isMinLostMoney, c.Cheapest) << count;
  }
}

}  // namespace
}  // namespace sprout
