/*
 * Tests the heat engine's lottery from its prize tables up to the manager that charges stars and
 * pays out. The rank picks a table, RollOnce draws one prize from it, Execute chains turns while a
 * repeat prize comes up, and the manager's ExecuteLottery and ExecuteLotteryFree wrap that with or
 * without cost and payment. The jackpot flags in HeatEngineData are shared by these paths, so
 * tests set or clear them to control which prizes can still be drawn. Seeds fix the random
 * sequence where a test depends on many rolls.
 */
#include <map>

#include "engine/system/Random.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineLottery.h"
#include "home/heat/HeatEngineManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class HeatEngineLotteryTest : public EngineTest {
 protected:
  HeatEngineLotteryTest() { LoadAccountAndStartClock(); }

  static Ref<HeatEngineManager> Heat() { return HeatEngineManager::Instance(); }
  static HeatEngineData& Data() { return Heat()->Data(); }
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }

  // The lottery reaches its record through a callable that asks the manager for it, so its flags
  // and the ones tests set through Data() are the same.
  HeatEngineLottery _lottery{[]() -> HeatEngineData& { return Data(); }};
};

TEST_F(HeatEngineLotteryTest, TheRankChoosesTheTable) {
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::Bronze), LotteryTier::Normal);
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::Silver), LotteryTier::Normal);
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::Gold), LotteryTier::Rare);
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::Platinum), LotteryTier::Rare);
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::Diamond), LotteryTier::Epic);
  EXPECT_EQ(HeatEngineConfig::GetLotteryTier(EResearchRank::UniverseKing), LotteryTier::Epic);
  for (const LotteryTier tier : {LotteryTier::Normal, LotteryTier::Rare, LotteryTier::Epic}) {
    int sum = 0;
    for (const LotteryPrizeConfig& prize : HeatEngineConfig::GetPrizes(tier))
      sum += prize.Weight;
    // Weights that sum to 100 can be read as percentages, as the run-of-misses test below does.
    EXPECT_EQ(sum, 100) << EnumName(tier);
  }
}

TEST_F(HeatEngineLotteryTest, AmountsAreMultiplesOfTheUnitsRoundedHalfToEven) {
  // With every protocol locked the units are 300 gold and 10 research points.
  const std::span<const LotteryPrizeConfig> normal = HeatEngineConfig::GetPrizes(LotteryTier::Normal);
  // t3 is worth 5 gold units and 2 point units: 5 x 300 = 1500 and 2 x 10 = 20. The repeat prize
  // further down pays as well, 3 x 300 = 900 gold and 1.5 x 10 = 15 points.
  const LotteryResult t3 = HeatEngineLottery::BuildResult(normal[2]);
  EXPECT_EQ(t3.GoldReward, 1500);
  EXPECT_EQ(t3.RpReward, 20);
  const LotteryResult again = HeatEngineLottery::BuildResult(normal[5]);
  EXPECT_EQ(again.GoldReward, 900);
  EXPECT_EQ(again.RpReward, 15);
  EXPECT_TRUE(again.IsLotteryAgain);
  EXPECT_FALSE(again.IsJackpot);
  EXPECT_EQ(HeatEngineLottery::BuildResult(normal[6]).GoldReward, 12000);
  EXPECT_EQ(HeatEngineLottery::BuildResult(normal[6]).RpReward, 0);
  EXPECT_TRUE(HeatEngineLottery::BuildResult(normal[7]).IsJackpot);
  EXPECT_EQ(HeatEngineLottery::BuildResult(HeatEngineConfig::KingPrizes[7]).RpReward, 3000);
  EXPECT_EQ(t3.ToString(), "[Lottery] t3 Gold=1500 RP=20 Again=False Jackpot=False");

  // The two numbers after the id are the gold and point multiples, then comes the weight. Here 2.5
  // x 10 gives 25 points.
  const LotteryPrizeConfig half{"x", 0, 2.5f, 1, LotteryExtra::None};
  EXPECT_EQ(half.RpAmount(), 25);
  const LotteryPrizeConfig evenDown{"x", 0.05f, 0, 1, LotteryExtra::None};
  EXPECT_EQ(evenDown.GoldAmount(), 15);
  const LotteryPrizeConfig negative{"x", -1, 0, 1, LotteryExtra::None};
  // A negative multiple gives 0, not -300, so a prize never takes gold away.
  EXPECT_EQ(negative.GoldAmount(), 0);
}

TEST_F(HeatEngineLotteryTest, ALotteryIsOneToThreeTurnsEndingInAPrizeThatIsNoRepeat) {
  Random::Seed(7);
  std::map<size_t, int> lengths;
  for (int lottery = 0; lottery < 600; ++lottery) {
    // Clearing both flags gives the next lottery its jackpots back, so one lottery's wins do not
    // change the odds of the next.
    Data().JackpotGoldHit = false;
    Data().JackpotRPHit = false;
    const std::vector<LotteryResult> results = _lottery.Execute();
    ASSERT_GE(results.size(), 1u);
    ASSERT_LE(results.size(), 3u);
    ++lengths[results.size()];
    // Written as i + 1 < size because size() - 1 would wrap around on an empty vector.
    for (size_t i = 0; i + 1 < results.size(); ++i)
      EXPECT_TRUE(results[i].IsLotteryAgain);
    EXPECT_FALSE(results.back().IsLotteryAgain);
  }
  // A repeat comes up about one time in sixteen.
  EXPECT_GT(lengths[2], 10);
}

TEST_F(HeatEngineLotteryTest, TheThirdTurnOfAChainCannotRepeat) {
  Random::Seed(3);
  for (int roll = 0; roll < 300; ++roll) {
    // The turn index counts from zero, so 2 is the third turn. If repeats were still possible
    // there, 300 rolls would bring around nineteen.
    EXPECT_FALSE(_lottery.RollOnce(2, LotteryTier::Normal).IsLotteryAgain);
  }
}

TEST_F(HeatEngineLotteryTest, EachJackpotComesOnceADay) {
  Random::Seed(11);
  int gold = 0;
  int rp = 0;
  for (int roll = 0; roll < 3000; ++roll) {
    // The flags are not cleared between rolls, so a jackpot won once stays out of the draw for the
    // remaining rolls.
    const LotteryResult result = _lottery.RollOnce(0, LotteryTier::Epic);
    gold += result.PrizeId == "t6";
    rp += result.PrizeId == "t7";
  }
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(rp, 1);
  EXPECT_TRUE(Data().JackpotGoldHit);
  EXPECT_TRUE(Data().JackpotRPHit);
}

TEST_F(HeatEngineLotteryTest, AJackpotEndsTheRunOfMisses) {
  // With the gold jackpot marked as won, only the point jackpot can end the run.
  Data().JackpotGoldHit = true;
  Data().JackpotRPHit = false;
  Random::Seed(5);
  int misses = 0;
  for (int roll = 0; roll < 2000 && !Data().JackpotRPHit; ++roll) {
    _lottery.RollOnce(0, LotteryTier::Normal);
    if (!Data().JackpotRPHit) {
      // A roll that misses the jackpot adds one to the count whatever else it wins, a repeat prize
      // included.
      EXPECT_EQ(_lottery.ConsecutiveMisses(), ++misses);
    }
  }
  // The loop also stops after 2000 rolls, so this makes sure it ended on a jackpot before the
  // count is checked.
  ASSERT_TRUE(Data().JackpotRPHit);
  EXPECT_EQ(_lottery.ConsecutiveMisses(), 0);
}

TEST_F(HeatEngineLotteryTest, ALongRunOfMissesRaisesTheJackpots) {
  Data().JackpotGoldHit = true;
  Data().JackpotRPHit = false;
  // "t7" weighs 1 in 100 at first and 1 + 2 x (misses - 15) after fifteen misses, so misses beyond about thirty
  // come rarely. Over many tries the longest run stays short.
  Random::Seed(21);
  int longest = 0;
  for (int day = 0; day < 200; ++day) {
    HeatEngineLottery lottery{[]() -> HeatEngineData& { return Data(); }};
    // Only the point flag is cleared. The gold jackpot stays won, so it cannot cut a run short.
    Data().JackpotRPHit = false;
    int run = 0;
    // The loop has no limit of its own and relies on the rising weight: 1 + 2 x (20 - 15) = 11
    // after twenty misses, 31 after thirty.
    while (!Data().JackpotRPHit) {
      lottery.RollOnce(0, LotteryTier::Normal);
      ++run;
    }
    longest = std::max(longest, run);
  }
  // Without the raise, 200 days would have a run of several hundred.
  EXPECT_LT(longest, 60);
}

TEST_F(HeatEngineLotteryTest, FewerThanFiveStarsDrawNothing) {
  ExpectWarning("[HeatEngine] 星星不足，无法抽奖");
  Data().Stars = 4;
  const int64_t gold = Game().GoldCurrency();
  // A refused lottery returns no value, and it leaves the stars, the gold and the achievement
  // count as they were.
  EXPECT_FALSE(Heat()->ExecuteLottery().has_value());
  EXPECT_EQ(Data().Stars, 4);
  EXPECT_EQ(Game().GoldCurrency(), gold);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), 0);
}

TEST_F(HeatEngineLotteryTest, FiveStarsPayEveryTurnAtOnce) {
  Data().Stars = 5;
  const int64_t gold = Game().GoldCurrency();
  const int64_t rp = Game().PointCurrency();
  const std::optional<std::vector<LotteryResult>> results = Heat()->ExecuteLottery();
  ASSERT_TRUE(results.has_value());
  int64_t paidGold = 0;
  int64_t paidRp = 0;
  // A chain can hold up to three results, and the repeat turns pay too, so the credited amount is
  // the sum over all of them.
  for (const LotteryResult& result : *results) {
    paidGold += result.GoldReward;
    paidRp += result.RpReward;
  }
  EXPECT_EQ(Data().Stars, 0);
  EXPECT_EQ(Game().GoldCurrency(), gold + paidGold);
  EXPECT_EQ(Game().PointCurrency(), rp + paidRp);
  // The count goes up once per lottery, not once per turn.
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), 1);
}

TEST_F(HeatEngineLotteryTest, AFreeTurnPaysNothingButSpendsTheDaysJackpots) {
  // Two stars would be too few for a paid lottery; the free one neither needs nor takes them.
  Data().Stars = 2;
  const int64_t gold = Game().GoldCurrency();
  const int64_t rp = Game().PointCurrency();
  Random::Seed(2);
  for (int lottery = 0; lottery < 400; ++lottery) {
    EXPECT_FALSE(Heat()->ExecuteLotteryFree().empty());
  }
  EXPECT_EQ(Data().Stars, 2);
  EXPECT_EQ(Game().GoldCurrency(), gold);
  EXPECT_EQ(Game().PointCurrency(), rp);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), 0);
  // The results are not credited, yet a drawn jackpot still sets the day's flag.
  EXPECT_TRUE(Data().JackpotGoldHit);
}

// A video for another turn asked for on a day whose jackpots were both won, and finished after the day's reset.
TEST_F(HeatEngineLotteryTest, AFreeTurnAskedForBeforeTheDaysResetTurnsWithThatDaysJackpots) {
  // Dating the last reset to yesterday makes the check below see a new day.
  Data().LastDailyResetDate = OfflineMgr::NowLocalTime().AddDays(-1).Format("yyyy-MM-dd");
  Data().JackpotGoldHit = true;
  Data().JackpotRPHit = true;
  // Must be taken before CheckDailyReset, which clears both flags; afterwards the old day's state
  // could not be read.
  const HeatEngineManager::DaysJackpots asked = Heat()->TodaysJackpots();
  Heat()->CheckDailyReset();
  ASSERT_NE(Data().LastDailyResetDate, asked.Day);
  ASSERT_FALSE(Data().JackpotGoldHit);
  Random::Seed(2);
  for (int lottery = 0; lottery < 400; ++lottery) {
    for (const LotteryResult& result : Heat()->ExecuteLotteryFree(asked))
      ASSERT_FALSE(result.IsJackpot) << "that day's jackpots were gone";
  }
  // Turns that carry another day's jackpots must not write to today's flags.
  EXPECT_FALSE(Data().JackpotGoldHit) << "the new day's jackpots are whole";
  EXPECT_FALSE(Data().JackpotRPHit);
  // Asked for today, a turn spends today's.
  for (int lottery = 0; lottery < 400; ++lottery)
    Heat()->ExecuteLotteryFree(Heat()->TodaysJackpots());
  EXPECT_TRUE(Data().JackpotGoldHit);
}

}  // namespace
}  // namespace sprout
