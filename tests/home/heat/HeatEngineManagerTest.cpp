/*
 * Exercises HeatEngineManager over simulated time: heat from videos, runs and sign-ins, the
 * overheat cooldown, and the daily reset. Tests write a starting state straight into
 * HeatEngineData, call the manager, and read the same record back. Time moves through Clock::Jump,
 * and RunFrames follows where a test needs the game to notice the change. Several cases ask for a
 * video on one day and finish it on the next, where the order of asking, resetting and finishing
 * decides which day is charged.
 */
#include "engine/system/Clock.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// In seconds, the unit Clock::Jump takes.
constexpr double Hour = 3600;

class HeatEngineManagerTest : public EngineTest {
 protected:
  HeatEngineManagerTest() { LoadAccountAndStartClock(); }

  static Ref<HeatEngineManager> Heat() { return HeatEngineManager::Instance(); }
  static HeatEngineData& Data() { return Heat()->Data(); }
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
};

TEST_F(HeatEngineManagerTest, AdsAddLessHeatAsTheGaugeFills) {
  struct Case {
    int Heat;
    bool FirstAdUsed;
    int Expected;
  };
  // The day's first video adds 20. Later ones add 10 below 50 heat, 6 from 50 to 79 and 5 from 80
  // up. The sum is capped at 100, so 90 + 20 and 99 + 5 both end there.
  for (const Case& row : {Case{90, false, 100}, Case{0, false, 20}, Case{49, true, 59}, Case{50, true, 56},
                          Case{79, true, 85}, Case{80, true, 85}, Case{99, true, 100}}) {
    Data().Heat = row.Heat;
    // Written again for each row because OnAdWatched leaves the flag set.
    Data().FirstAdUsed = row.FirstAdUsed;
    Heat()->OnAdWatched();
    EXPECT_EQ(Data().Heat, row.Expected) << row.Heat;
    EXPECT_TRUE(Data().FirstAdUsed);
  }
  // One for each of the seven rows, including those cut off at the cap.
  EXPECT_EQ(Data().TodayAdCount, 7);
}

TEST_F(HeatEngineManagerTest, AnAdAtFullHeatPaysInsteadOfHeating) {
  Data().Heat = 100;
  Heat()->OnAdWatched();
  // The first row, times three at full heat.
  EXPECT_EQ(Game().GoldCurrency(), 900);
  EXPECT_EQ(Game().PointCurrency(), 30);
  EXPECT_EQ(Data().TodayAdCount, 0);
}

TEST_F(HeatEngineManagerTest, TwoHundredRunsLockTheEngineAndAHundredMoreDoItAgain) {
  // Stops at 199 runs, one short of the overheat limit of 200.
  for (int run = 1; run < 200; ++run) {
    EXPECT_EQ(Heat()->OnCultivationComplete().HeatAdded, 1);
  }
  EXPECT_FALSE(Heat()->IsOverheated());
  Heat()->OnCultivationComplete();
  EXPECT_TRUE(Heat()->IsOverheated());
  // What the seed button offers now.
  EXPECT_TRUE(Heat()->CanAdReduceCooldown());
  EXPECT_EQ(Data().Heat, 100);
  // The tolerance of one second allows for the clock moving on since the lock.
  EXPECT_NEAR(Heat()->CooldownRemainSeconds(), 6 * Hour, 1);

  // A run in the cooldown changes nothing at all.
  const int counted = Data().TotalCultivationCount;
  const auto during = Heat()->OnCultivationComplete();
  EXPECT_EQ(during.HeatAdded, 0);
  EXPECT_EQ(Data().TotalCultivationCount, counted);
  EXPECT_EQ(Data().Overheat, 200);

  Clock::Jump(6 * Hour + 1);
  RunFrames(2);
  EXPECT_FALSE(Heat()->IsOverheated());
  // The meter falls back to 100, not 0, so the next lock takes only 100 more runs.
  EXPECT_EQ(Data().Overheat, 100);
  for (int run = 1; run <= 100; ++run) {
    // At full heat each run pays at once.
    const auto result = Heat()->OnCultivationComplete();
    EXPECT_EQ(result.OverflowGoldReward, HeatEngineConfig::DynamicUg());
  }
  EXPECT_TRUE(Heat()->IsOverheated());
  EXPECT_EQ(Game().GoldCurrency(), 100 * 300);
}

TEST_F(HeatEngineManagerTest, StarsNeverDropBeforeTheFifthRunNorAtFive) {
  for (int run = 1; run <= 4; ++run) {
    EXPECT_FALSE(Heat()->OnCultivationComplete().StarDropped);
  }
  Data().Stars = 5;
  for (int run = 1; run <= 50; ++run) {
    // Together the two loops make 54 runs, far from the 200 that would start a cooldown, so it is
    // the full set of five stars that stops the drops here.
    EXPECT_FALSE(Heat()->OnCultivationComplete().StarDropped);
  }
}

TEST_F(HeatEngineManagerTest, TwoAdResetsADayEvenAfterADayOfNotAsking) {
  const auto overheat = [] {
    // One run adds 1 to the meter, so 199 puts the next run exactly on the limit.
    Data().Overheat = 199;
    Heat()->OnCultivationComplete();
    ASSERT_TRUE(Heat()->IsOverheated());
  };
  for (int day = 0; day < 2; ++day) {
    for (int reset = 0; reset < 2; ++reset) {
      overheat();
      EXPECT_TRUE(Heat()->TryAdReduceCooldown(OfflineMgr::NowLocalTime())) << day << reset;
      EXPECT_FALSE(Heat()->IsOverheated());
    }
    // The third lock of the day finds both resets used, so the offer is gone and an attempt
    // returns false.
    overheat();
    EXPECT_FALSE(Heat()->CanAdReduceCooldown());
    EXPECT_FALSE(Heat()->TryAdReduceCooldown(OfflineMgr::NowLocalTime()));
    // A full day outlasts the six-hour cooldown and also brings a new date, so the next pass
    // starts unlocked with two resets again.
    Clock::Jump(24 * Hour);
    RunFrames(2);
  }
}

TEST_F(HeatEngineManagerTest, ANewDayInTheCooldownKeepsItRunning) {
  Data().Overheat = 199;
  Data().Stars = 3;
  Heat()->OnCultivationComplete();
  Clock::Jump(4 * Hour);
  Heat()->CheckDailyReset();
  // An empty date makes the next check treat the day as new, whatever hour the test runs at.
  Data().LastDailyResetDate.clear();
  Heat()->CheckDailyReset();
  EXPECT_TRUE(Heat()->IsOverheated());
  // Heat stays at 100 while the cooldown runs, although the same reset drops the three stars and
  // empties the meter.
  EXPECT_EQ(Data().Heat, 100);
  EXPECT_EQ(Data().Stars, 0);
  EXPECT_EQ(Data().Overheat, 0);
  Clock::Jump(2 * Hour + 1);
  RunFrames(2);
  // Four hours plus two and a second pass the six-hour mark. The end of the cooldown sets the
  // meter to 100 even though the reset had emptied it.
  EXPECT_EQ(Data().Overheat, 100);
}

// The home offered the reset at 23:59:45, and its video ended after midnight.
TEST_F(HeatEngineManagerTest, AResetWhoseVideoEndsAfterMidnightCountsForTheDayItWasAskedOn) {
  const DateTime now = OfflineMgr::NowLocalTime();
  // Lands fifteen seconds before the next local midnight, so the jump of 20 seconds below crosses
  // it.
  Clock::Jump((now.Date().AddDays(1).AddSeconds(-15) - now).TotalSeconds());
  RunFrames(2);
  Data().Overheat = 199;
  Heat()->OnCultivationComplete();
  ASSERT_EQ(Heat()->AdCooldownReduceRemain(), 2);
  // Taken before midnight, because the day passed to TryAdReduceCooldown is the one that is
  // charged.
  const DateTime askedAt = OfflineMgr::NowLocalTime();
  Clock::Jump(20);
  RunFrames(2);
  Heat()->CheckDailyReset();

  EXPECT_TRUE(Heat()->TryAdReduceCooldown(askedAt));
  EXPECT_FALSE(Heat()->IsOverheated());
  EXPECT_EQ(Heat()->AdCooldownReduceRemain(), 2) << "the new day's resets are whole";
}

// A video asked for before the day's reset and ended after it heats as its own day offered, and leaves the new day's
// first video and count whole.
TEST_F(HeatEngineManagerTest, AVideoAskedForBeforeTheDaysResetLeavesTheNewDaysFirstVideoWhole) {
  struct Case {
    bool FirstUsedThatDay;
    int Heat;
  };
  for (const Case& row : {Case{false, 20}, Case{true, 10}}) {
    Heat()->CheckDailyReset();
    Data().FirstAdUsed = row.FirstUsedThatDay;
    // Asking comes before the jump, so the video keeps what that day offered: 20 heat if its first
    // video was unused, otherwise 10.
    Heat()->OnAdAsked();
    Clock::Jump(24 * Hour);
    RunFrames(2);
    Heat()->CheckDailyReset();
    ASSERT_EQ(Data().Heat, 0);
    Heat()->OnAdWatched();
    EXPECT_EQ(Data().Heat, row.Heat) << row.FirstUsedThatDay;
    // The video heats the new day's gauge but uses up neither its first-video bonus nor its count.
    EXPECT_FALSE(Data().FirstAdUsed) << row.FirstUsedThatDay;
    EXPECT_EQ(Data().TodayAdCount, 0) << row.FirstUsedThatDay;
  }
  // Asked for and ended on one day, it is that day's own.
  Heat()->OnAdAsked();
  Heat()->OnAdWatched();
  EXPECT_TRUE(Data().FirstAdUsed);
  EXPECT_EQ(Data().TodayAdCount, 1);
}

// Five stars are a lottery won and not yet drawn: a new day keeps them until the wheel spends them.
TEST_F(HeatEngineManagerTest, ANewDayKeepsALotteryNotYetDrawn) {
  // Four stars are lost at the reset and five are kept, while the heat is cleared in both cases.
  for (const auto [stars, kept] : {std::pair{HeatEngineConfig::StarSlotsMax - 1, 0},
                                   std::pair{HeatEngineConfig::StarSlotsMax, HeatEngineConfig::StarSlotsMax}}) {
    Data().Stars = stars;
    Data().Heat = 40;
    Data().LastDailyResetDate.clear();
    Heat()->CheckDailyReset();
    EXPECT_EQ(Data().Stars, kept) << stars;
    EXPECT_EQ(Data().Heat, 0) << stars;
  }
  EXPECT_TRUE(Heat()->CanStartLottery());
  Heat()->ExecuteLottery();
  EXPECT_EQ(Data().Stars, 0);
}

TEST_F(HeatEngineManagerTest, SignInHeatFollowsTheDaysInARow) {
  for (const auto [day, heat] :
       {std::pair{0, 5}, std::pair{1, 5}, std::pair{3, 7}, std::pair{7, 20}, std::pair{9, 20}}) {
    // Emptied for each row, so the heat read afterwards is exactly what that sign-in gave.
    Data().Heat = 0;
    Heat()->OnSignIn(day);
    // Day 0 counts like day 1, and the reward stops growing at 20: day 9 gives the same as day 7.
    EXPECT_EQ(Data().Heat, heat) << day;
  }
}

TEST_F(HeatEngineManagerTest, TheUnitAmountsFollowTheProtocolLevels) {
  EXPECT_EQ(HeatEngineConfig::DynamicUg(), 300);
  EXPECT_EQ(HeatEngineConfig::DynamicUr(), 10);
  HeatEngineAwardRateConfig table;
  EXPECT_EQ(table.GetAwardRate(0.5f).Note(), "high");
  EXPECT_EQ(table.GetAwardRate(1).Note(), "highest");
  // A rate below zero still finds a row, the "low" one.
  EXPECT_EQ(table.GetAwardRate(-3).Note(), "low");
}

}  // namespace
}  // namespace sprout
