#include <fmt/format.h>

#include "framework/text/NumberShowText.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/heat/views/HeatLotteryPanel.h"
#include "home/heat/views/HeatPanel.h"
#include "home/hub/UserInfoPanel.h"
#include "home/panels/SurveyPanel.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

class HeatScreensTest : public BootTest {
 protected:
  static HeatEngineData& Heat() { return *Account::Instance()->AccountGameData->HeatEngineData; }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static int64_t Rp() { return Account::Instance()->AccountGameData->PointCurrency(); }
  static Ref<HeatLotteryPanel> Lottery() {
    return UIManager::Instance()->GetViewModule<HeatLotteryPanel>(UIPanel::HeatLotteryPanel);
  }
  static Ref<UserInfoPanel> Bar() {
    return UIManager::Instance()->GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel);
  }

  // From the top bar's button, at level 6, where the engine opens.
  void OpenTheDial() {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return bool(Bar()); });
    Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = 400;
    EventManager::Instance()->SendEvent(GameEventCode::Update_View);
    Do("run 1");
    Do("tap Left/Heat");
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
    Do("run 1.5");
  }
  // The needle's turn, from -180 to 180 degrees.
  static float NeedleAngle() {
    const float z =
        UIManager::Instance()->GetView(UIPanel::HeatPanel)->GetNode().FindDescendant("Needle")->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  // The fifth star, as a run brings it: in the record at once, kept back on the gauge and shown as it lands, which
  // calls the wheel.
  void RunToTheWheel() {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return bool(Bar()); });
    Heat().Stars = 4;
    ASSERT_EQ(HeatEngineManager::Instance()->AddStars(1), 1);
    EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, 1, Vec2(540, 900), true);
    EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, 1, Vec2(540, 900));
    EXPECT_EQ(Heat().Stars, 5);
    EXPECT_EQ(Bar()->ShownStars(), 4);
    EXPECT_EQ(Bar()->StarPendingCount(), 1);
    Do("run 0.1");
    EXPECT_FALSE(Lottery()) << "the wheel came before the star landed";
    RunUntil([] { return bool(Lottery()); });
    Do("run 1");
    EXPECT_EQ(Heat().Stars, 5);
    EXPECT_EQ(Bar()->ShownStars(), 5);
    EXPECT_EQ(Bar()->StarPendingCount(), 0);
  }

  // A wheel drawn at rank Gold, with the heat at that, which opens the survey when it closes. The rank is read when
  // the wheel opens, so it opens again.
  void DrawTheWheelAtGold(int heat) {
    RunToTheWheel();
    Account::Instance()->AccountGameData->ResearchInstituteData->CurrentRank = EResearchRank::Gold;
    UIManager::Instance()->CloseView(UIPanel::HeatLotteryPanel);
    Do("run 1");
    Heat().Stars = 5;
    Heat().Heat = heat;
    UIManager::Instance()->OpenView(UIPanel::HeatLotteryPanel);
    Do("run 1");
    Do("tap FullScreen");
    RunToSettled();
  }

  // Some visible text holds it.
  bool Shows(std::string_view text) {
    const nlohmann::json texts = Do("look")["texts"];
    for (const nlohmann::json& shown : texts) {
      if (shown["text"].get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
  }

  void RunToSettled() {
    RunUntil([] { return Lottery() && Lottery()->HasLotterySettled() && !Lottery()->IsWaitingToStart(); });
    Do("run 0.5");
  }
};

TEST_F(HeatScreensTest, FiveStarsOpenTheWheelWhichStopsOnThePrizePaid) {
  RunToTheWheel();
  const int64_t gold = Gold();
  const int64_t rp = Rp();
  EXPECT_EQ(TextAt("FullScreen/Caption"), "点击空白处抽奖");
  Do("tap FullScreen");
  // The stars are spent and the prizes credited before the wheel turns.
  EXPECT_EQ(Heat().Stars, 0);
  EXPECT_TRUE(Gold() > gold || Rp() > rp);
  const int64_t paidGold = Gold();
  const int64_t paidRp = Rp();
  RunToSettled();
  EXPECT_EQ(Gold(), paidGold);
  EXPECT_EQ(Rp(), paidRp);
  EXPECT_EQ(Lottery()->HeldGoldReward(), 0);
  EXPECT_EQ(Lottery()->HeldRpReward(), 0);
  // The prize under the pointer is the one the banner names.
  const Ref<LotteryWheelComponent> wheel = Lottery()->GetNode().Find("Bg/Wheel")->GetComponent<LotteryWheelComponent>();
  const std::string prizeId = HeatLotteryPanel::SectorIndexToPrizeId().at(wheel->CurrentPointerLogicIndex());
  EXPECT_EQ(TextAt("Result/Text"), HeatLotteryPanel::GetPrizeDisplayName(prizeId));
  // And its picture stands under the pointer, within its own sector: the icons are laid out in the prizes' order.
  const Vec3 hub = wheel->GetNode().WorldPosition();
  const Vec3 icon = wheel->GetNode().Find("Slots/" + prizeId)->WorldPosition();
  const float degreesFromTop = std::atan2(std::abs(icon.x - hub.x), icon.y - hub.y) / RadiansPerDegree;
  EXPECT_LT(degreesFromTop, 0.75f * wheel->DegreesPerSector()) << prizeId;
  EXPECT_EQ(TextAt("FullScreen/Caption"), "点击空白处继续");
  // Once the fly-ins have landed the counter shows the account.
  Do("run 3");
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), std::to_string(Gold()));
  ExpectSoundScreen();
  // A tap now closes it, and at heat 0 no star comes back.
  Do("tap FullScreen");
  RunUntil([] { return !Lottery(); });
  EXPECT_EQ(Heat().Stars, 0);
}

TEST_F(HeatScreensTest, TheVideosPrizeIsCreditedAtOnceAndOnlyOnce) {
  RunToTheWheel();
  Do("tap FullScreen");
  RunToSettled();
  ASSERT_TRUE(CanTap("Ad"));
  const int64_t gold = Gold();
  const int64_t rp = Rp();
  Do("tap Ad");
  Do("run 3.2");
  Do("tap Finish");
  Do("run 0.2");
  // Before a single fly-in has landed, the account holds the video's prize, so a quit now loses nothing.
  const int64_t creditedGold = Gold();
  const int64_t creditedRp = Rp();
  EXPECT_TRUE(creditedGold > gold || creditedRp > rp);
  EXPECT_TRUE(Lottery()->HasUsedAdThisOpen());
  RunUntil([this] { return CanTap("FullScreen"); });
  EXPECT_EQ(Gold(), creditedGold);
  EXPECT_EQ(Rp(), creditedRp);
  EXPECT_FALSE(CanTap("Ad"));
  Do("tap FullScreen");
  RunUntil([] { return !Lottery(); });
}

TEST_F(HeatScreensTest, TheVideoPaysAJackpotAgainAtOnceAndTheFlyInsOnlyShowIt) {
  RunToTheWheel();
  // The developer console's forced prize: the gold jackpot alone, which the fly-ins pay as they land.
  HeatLotteryPanel::DebugForcePrizeIndex = 6;
  HeatLotteryPanel::DebugForceAbsolute = true;
  const int jackpot = HeatLotteryPanel::BuildDebugResult(HeatEngineConfig::NormalPrizes[6]).GoldReward;
  ASSERT_GT(jackpot, 0);
  const int64_t gold = Gold();
  Do("tap FullScreen");
  RunToSettled();
  Do("run 3");
  EXPECT_EQ(Gold(), gold + jackpot);
  EXPECT_EQ(TextAt("Ad/Face/Text"), "额外再领一次");
  Do("tap Ad");
  Do("run 3.2");
  Do("tap Finish");
  Do("run 0.2");
  EXPECT_EQ(Gold(), gold + 2 * jackpot);
  EXPECT_EQ(Lottery()->HeldGoldReward(), jackpot);
  RunUntil([this] { return CanTap("FullScreen"); });
  EXPECT_EQ(Gold(), gold + 2 * jackpot);
  EXPECT_EQ(Lottery()->HeldGoldReward(), 0);
  Do("run 3");
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), std::to_string(Gold()));
  Do("tap FullScreen");
  RunUntil([] { return !Lottery(); });
}

// The heat is written by whoever raises it, before anything flies; the gauge keeps it back and shows it as it lands,
// and a landing adds nothing of its own.
TEST_F(HeatScreensTest, TheGaugeShowsTheWrittenHeatAsItsParticlesLand) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return bool(Bar()); });
  Do("run 1");
  const auto send = [](auto... values) {
    EventManager::Instance()->SendEvent(GameEventCode::Heat_AddHeatByAnim, values...);
  };
  const auto conversions = [this] {
    const nlohmann::json look = Do("look");
    int shown = 0;
    for (const nlohmann::json& text : look["texts"])
      shown += text["text"].get<std::string>().find("转化") != std::string::npos;
    return shown;
  };
  Heat().Heat = 99;
  ASSERT_EQ(HeatEngineManager::Instance()->AddHeat(1, false), 1);
  send(1, Vec2(540, 900), false, 0, 0, true);
  send(1, Vec2(540, 900));
  EXPECT_EQ(Heat().Heat, 100);
  Do("run 0.1");
  EXPECT_EQ(TextAt("UserInfoPanel/Heat/Value"), "99%");
  RunUntil([] { return Bar()->HeldHeat() == 0; });
  Do("run 1");
  EXPECT_EQ(TextAt("UserInfoPanel/Heat/Value"), "100%");
  EXPECT_EQ(Heat().Heat, 100);
  EXPECT_EQ(conversions(), 0);

  // A fly-in that nobody put on hold shows what the record has, and adds nothing: no heat, and over the top no gold.
  for (const int heat : {50, 100}) {
    Heat().Heat = heat;
    Bar()->RefreshHeatHub();
    const int64_t gold = Gold();
    send(4, Vec2(540, 900));
    Do("run 3");
    EXPECT_EQ(Heat().Heat, heat);
    EXPECT_EQ(TextAt("UserInfoPanel/Heat/Value"), fmt::format("{}%", heat));
    EXPECT_EQ(Gold(), gold);
  }

  // Over the top, with the overflow already paid by the engine: the counters hold it until their fly-ins land, and no
  // more is paid.
  Heat().Heat = 100;
  const int64_t gold = Gold() + 300;
  const int64_t rp = Rp() + 10;
  Account::Instance()->AccountGameData->OverlyCurrency(300, true);
  Account::Instance()->AccountGameData->AddPoint(10, true);
  send(1, Vec2(540, 900), true, 300, 10);
  RunUntil([] { return Bar()->MoneyDynamicData().TotalValue == 300; });
  // The floating texts rise a moment after they are sent.
  int shown = 0;
  for (int step = 0; step < 20 && shown == 0; ++step) {
    Do("run 0.1");
    shown = conversions();
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Heat().Heat, 100);
  RunUntil([] { return Bar()->MoneyDynamicData().TotalValue == 0 && Bar()->PointDynamicData().TotalValue == 0; });
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Rp(), rp);
}

// A verdict closed before its star flies gives the gauge's hold back; a fifth star shown so calls the wheel as well.
TEST_F(HeatScreensTest, AFifthStarGivenBackWithoutItsFlightCallsTheWheel) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return bool(Bar()); });
  Heat().Stars = 4;
  ASSERT_EQ(HeatEngineManager::Instance()->AddStars(1), 1);
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, 1, Vec2(540, 900), true);
  Do("run 1");
  EXPECT_EQ(Bar()->ShownStars(), 4);
  EXPECT_FALSE(Lottery());
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, -1, Vec2(540, 900), true);
  EXPECT_EQ(Bar()->ShownStars(), 5);
  RunUntil([] { return bool(Lottery()); });
}

TEST_F(HeatScreensTest, TheGaugeShowsTheCooldownAndPulsesTwoStarsOrMore) {
  EXPECT_EQ(UserInfoPanel::FormatCooldown(3725), "1h 02m");
  EXPECT_EQ(UserInfoPanel::FormatCooldown(125), "2m 05s");
  EXPECT_EQ(UserInfoPanel::FormatCooldown(0), "0m 00s");
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return bool(Bar()); });
  Heat().Stars = 1;
  Bar()->RefreshHeatHub();
  EXPECT_FALSE(Bar()->IsStarPulseLoopRunning());
  Heat().Stars = 2;
  Bar()->RefreshHeatHub();
  EXPECT_TRUE(Bar()->IsStarPulseLoopRunning());
  Heat().InCooldown = true;
  Heat().CooldownStartTimestamp = TimeDateExp::ToTimeStamp13(OfflineMgr::LivedNow());
  Bar()->RefreshHeatHub();
  Do("run 0.5");
  // Written by the refresh, not ticking by itself.
  EXPECT_EQ(TextAt("Heat/Cooldown/Text"), "6h 00m");
}

TEST_F(HeatScreensTest, AnOverheatShowsItsCooldownOnTheGaugeAtOnce) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return bool(Bar()); });
  Do("run 0.5");
  EXPECT_FALSE(TextAt("Heat/Cooldown/Text").has_value());
  // The run that fills the overheat meter; no heat flies in and nothing else refreshes the bar.
  Heat().Overheat = HeatEngineConfig::OverheatMax - HeatEngineConfig::OverheatPerCultivation;
  HeatEngineManager::Instance()->OnCultivationComplete();
  ASSERT_TRUE(Heat().InCooldown);
  Do("run 0.2");
  EXPECT_EQ(TextAt("Heat/Cooldown/Text"), "6h 00m");
}

TEST_F(HeatScreensTest, TheHeatButtonOpensTheDialWhoseVideoPaysThreeUnits) {
  OpenTheDial();
  EXPECT_EQ(TextAt("Dial/Value"), "0%");
  ExpectSoundScreen();
  const int64_t gold = Gold();
  Do("tap Watch");
  Do("run 3.2");
  Do("tap Finish");
  Do("run 1");
  EXPECT_EQ(Gold() - gold, 3 * HeatEngineConfig::DynamicUg());
  // The finished video heats the engine too.
  EXPECT_EQ(Heat().Heat, 20);
  Do("tap HeatPanel/Window/Close");
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
}

// Left open, the dial shows the record as it stands: after its own video, and after midnight's reset.
TEST_F(HeatScreensTest, TheOpenDialFollowsTheHeatOfItsVideoAndOfANewDay) {
  OpenTheDial();
  EXPECT_FLOAT_EQ(NeedleAngle(), HeatPanel::PointerAngle(0));
  Do("tap Watch");
  Do("run 3.2");
  Do("tap Finish");
  Do("run 1");
  ASSERT_EQ(Heat().Heat, 20);
  EXPECT_EQ(TextAt("Dial/Value"), "20%");
  EXPECT_NEAR(NeedleAngle(), HeatPanel::PointerAngle(20), 0.01);
  EXPECT_EQ(TextAt("UserInfoPanel/Heat/Value"), "20%");

  // Opened again, it reads the heat as it opens; then midnight clears it.
  Do("tap HeatPanel/Window/Close");
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
  Do("run 1");
  Do("tap Left/Heat");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
  Do("run 1.5");
  ASSERT_EQ(TextAt("Dial/Value"), "20%");
  const DateTime now = OfflineMgr::NowLocalTime();
  Do(fmt::format("jump {}", int64_t((now.Date().AddDays(1) - now).TotalSeconds()) + 1));
  Do("run 1");
  ASSERT_EQ(Heat().Heat, 0);
  EXPECT_EQ(TextAt("Dial/Value"), "0%");
  EXPECT_NEAR(NeedleAngle(), HeatPanel::PointerAngle(0), 0.01);
}

// A change during the dial's opening animation writes the label at once; the needle turns to it as the animation ends.
TEST_F(HeatScreensTest, TheNeedleWaitsForTheDialsOpeningBeforeFollowingTheHeat) {
  OpenTheDial();
  Do("tap HeatPanel/Window/Close");
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
  Do("run 1");
  Do("tap Left/Heat");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::HeatPanel); });
  const float still = NeedleAngle();
  Heat().Heat = 40;
  EventManager::Instance()->SendEvent(GameEventCode::Heat_ValueChanged);
  Do("run 0.1");
  EXPECT_EQ(TextAt("Dial/Value"), "40%");
  EXPECT_FLOAT_EQ(NeedleAngle(), still);
  Do("run 1.5");
  EXPECT_NEAR(NeedleAngle(), HeatPanel::PointerAngle(40), 0.01);
}

TEST_F(HeatScreensTest, TheDialsNeedleFollowsTheHeat) {
  EXPECT_FLOAT_EQ(HeatPanel::PointerAngle(0), 90);
  EXPECT_FLOAT_EQ(HeatPanel::PointerAngle(50), 0);
  EXPECT_FLOAT_EQ(HeatPanel::PointerAngle(100), -90);
  EXPECT_FLOAT_EQ(HeatPanel::PointerAngle(140), -90);
}

TEST_F(HeatScreensTest, RewardsFlyInWavesByTheirSize) {
  struct Case {
    int Gold;
    int Rp;
    int Waves;
  };
  for (const Case& row :
       {Case{0, 3000, 20}, Case{0, 60, 3}, Case{1999, 19, 1}, Case{12000, 0, 6}, Case{0, 0, 1}, Case{900000, 0, 20}}) {
    EXPECT_EQ(HeatLotteryPanel::RewardWaveCount(row.Gold, row.Rp), row.Waves) << row.Gold << " " << row.Rp;
  }
}

TEST_F(HeatScreensTest, ClosingAtHighHeatReturnsAStarAndTheFirstCloseAtGoldOpensTheSurvey) {
  DrawTheWheelAtGold(85);
  Do("tap FullScreen");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::SurveyPanel); });
  // The survey's reward, credited in the same frame, leaves the returned star's banner up.
  Do("run 0.2");
  EXPECT_TRUE(Shows("热度引擎额外奖励"));
  // In the record as it is returned, and shown once it has landed; the landing adds no second.
  EXPECT_EQ(Heat().Stars, 1);
  EXPECT_EQ(Bar()->ShownStars(), 0);
  RunUntil([] { return Bar()->ShownStars() == 1; });
  Do("run 1");
  EXPECT_EQ(Heat().Stars, 1);
  EXPECT_EQ(Bar()->HeldStars(), 0);
  EXPECT_TRUE(Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::HeatLotterySurvey));
}

TEST_F(HeatScreensTest, AQuitWhileTheThankYouLetterTypesKeepsItsRewardWithItsMark) {
  // Below the heat at which the closing wheel returns a star.
  DrawTheWheelAtGold(0);
  Do("run 3");
  const int64_t gold = Gold() + HeatEngineConfig::DynamicUg();
  const int64_t rp = Rp() + HeatEngineConfig::DynamicUr();
  const std::string shown = NumberShowText::ShowText(Gold());
  Do("tap FullScreen");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::SurveyPanel); });
  Do("run 0.3");
  // Credited as the survey is marked, and held on the top bar while the letter types.
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Rp(), rp);
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), shown);
  Do("quit");
  Launch({}, {1080, 1920});
  RunToHome();
  EXPECT_TRUE(Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::HeatLotterySurvey));
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Rp(), rp);
}

TEST_F(HeatScreensTest, TheThankYouLetterShowsItsRewardArrivingOnceOrGivesTheHoldBackWhenClosedEarly) {
  RunToTheWheel();
  const int64_t gold = Gold();
  const int64_t rp = Rp();
  const auto expectPaidTimes = [&](int times) {
    EXPECT_EQ(Gold(), gold + times * HeatEngineConfig::DynamicUg());
    EXPECT_EQ(Rp(), rp + times * HeatEngineConfig::DynamicUr());
  };
  const auto expectCountersShowTheAccount = [this] {
    EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), NumberShowText::ShowText(Gold()));
    EXPECT_EQ(TextAt("UserInfoPanel/Points/Amount"), NumberShowText::ShowText(Rp()));
  };
  const SW_ViewData reward = SurveyPanel::CreditReward();
  expectPaidTimes(1);
  UIManager::Instance()->OpenView(UIPanel::SurveyPanel, reward);
  Do("run 5");
  expectPaidTimes(1);
  expectCountersShowTheAccount();
  UIManager::Instance()->CloseView(UIPanel::SurveyPanel);
  Do("run 1");
  // Closed while it types: nothing more is paid, and the counters show the account.
  UIManager::Instance()->OpenView(UIPanel::SurveyPanel, SurveyPanel::CreditReward());
  Do("run 0.3");
  UIManager::Instance()->CloseView(UIPanel::SurveyPanel);
  Do("run 2");
  expectPaidTimes(2);
  expectCountersShowTheAccount();
  ExpectSoundScreen();
}

TEST_F(HeatScreensTest, TheWheelOfferedAtLaunchKeepsTheFocusAndOnlyTheTopBar) {
  LaunchPastTheOpening({1080, 1920});
  Heat().Stars = 5;
  Account::Instance()->Save(SaveData::Game);
  Do("quit");
  Launch({}, {1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::HeatLotteryPanel); });
  Do("run 2");
  EXPECT_EQ(UIManager::Instance()->CurFocusView()->Table(), UIPanel::HeatLotteryPanel);
  // The hub's buttons and its bottom bar would cover the caption and the video button.
  EXPECT_FALSE(CanTap("Tabs/Upgrade"));
  EXPECT_FALSE(CanTap("Left/Shop"));
  Do("tap FullScreen");
  RunToSettled();
  EXPECT_FALSE(CanTap("Tabs/Upgrade"));
  // Closed, it hands the hub back.
  Do("tap FullScreen");
  RunUntil([] { return !Lottery(); });
  Do("run 1");
  EXPECT_TRUE(CanTap("Tabs/Upgrade"));
}

}  // namespace
}  // namespace sprout
