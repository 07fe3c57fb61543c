/*
 * Checks how the robot's configuration turns stored values into usable ones. The public fields are
 * overwritten directly with missing, negative or oversized values and then read back through the
 * getters, which do the clamping and the fallbacks. The last test instead loads an account and
 * reads the configuration that ships with the game.
 */
#include "game/startup/assets/GameConstConfig.h"
#include "idle/AFKRobotConfig.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using AFKRobotConfigTest = EngineTest;

// Only the level number and the two captions vary. The remaining values are fixed fillers that the
// caption checks never read.
AFKRobotLevelConfig Level(int level, std::string levelText, std::string strategyText) {
  return {level,
          std::move(levelText),
          std::move(strategyText),
          500,
          0.5f,
          NaturalStrategyType::SeenBest,
          PrecisionStrategyType::Conservative,
          ExtremeStrategyType::Cashout2};
}

TEST_F(AFKRobotConfigTest, LevelsAreClampedAndTheDefaultReadsAsAValidLevel) {
  AFKRobotConfig config;
  ASSERT_EQ(config.MaxLevel(), 3);
  struct Case {
    int DefaultLevel;
    int Expected;
  };
  // Levels count from 1, so 0 and -4 rise to 1, 2 passes unchanged and 9 falls to the highest
  // level, 3.
  for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{2, 2}, Case{9, 3}}) {
    config.defaultLevel = c.DefaultLevel;
    EXPECT_EQ(config.DefaultLevel(), c.Expected) << c.DefaultLevel;
  }
  EXPECT_EQ(config.GetLevel(0).Level(), 1);
  EXPECT_EQ(config.GetLevel(-3).Level(), 1);
  EXPECT_EQ(config.GetLevel(99).Level(), 3);
  EXPECT_EQ(config.ClampLevel(7), 3);

  // Without levels the maximum still reads as 1, which keeps the clamp's range valid, but there is
  // no entry to return and GetLevel throws.
  config.levels.clear();
  EXPECT_EQ(config.MaxLevel(), 1);
  EXPECT_EQ(config.DefaultLevel(), 1);
  EXPECT_EQ(config.ClampLevel(5), 1);
  EXPECT_THROW(config.GetLevel(1), std::logic_error);
}

TEST_F(AFKRobotConfigTest, AdGrantsReuseTheLastEntryAndFallBackToTheDirectGrant) {
  AFKRobotConfig config;
  EXPECT_EQ(config.GetAdGrantSeconds(-1), 360);
  EXPECT_EQ(config.GetAdGrantSeconds(0), 360);
  EXPECT_EQ(config.GetAdGrantSeconds(1), 720);
  EXPECT_EQ(config.GetAdGrantSeconds(2), 1440);
  EXPECT_EQ(config.GetAdGrantSeconds(7), 2880);
  // Index 5 lies past the end, so the last entry, -30, is picked first and then raised to 0.
  config.adGrantSeconds = {600, -30};
  EXPECT_EQ(config.GetAdGrantSeconds(5), 0) << "a negative grant reads as none";
  config.adGrantSeconds.clear();
  config.directGrantSeconds = 90;
  EXPECT_EQ(config.GetAdGrantSeconds(2), 90);
  // The floor of 0 also covers the fallback taken when the list is empty.
  config.directGrantSeconds = -5;
  EXPECT_EQ(config.GetAdGrantSeconds(0), 0);
  EXPECT_EQ(config.DirectGrantSeconds(), 0);
  config.directGrantGoldCost = -7;
  EXPECT_EQ(config.DirectGrantGoldCost(), -7) << "the price is given as stored";
}

TEST_F(AFKRobotConfigTest, CaptionsPricesAndCursorTimesReadSafely) {
  EXPECT_EQ(Level(4, "", "激进档").LevelText(), "Lv.4");
  EXPECT_EQ(Level(4, "", "激进档").DisplayText(), "Lv.4 激进档");
  EXPECT_EQ(Level(2, "Lv.2", "").DisplayText(), "Lv.2");

  AFKRobotLevelConfig level;
  EXPECT_EQ(level.DisplayText(), "Lv.1 保守档");
  EXPECT_EQ(level.UpgradeGoldCost(), 10000);
  // Unlike the direct grant's price, a negative upgrade cost reads as 0.
  level.upgradeGoldCost = -1;
  EXPECT_EQ(level.UpgradeGoldCost(), 0);
  // 0.001 shows that the floor is 0.01 and not merely above zero. NaN needs its own case because
  // ordinary comparisons with it are false.
  for (const float seconds : {0.0f, -2.0f, 0.001f, std::numeric_limits<float>::quiet_NaN()}) {
    level.cursorMoveDurationSeconds = seconds;
    EXPECT_EQ(level.CursorMoveDurationSeconds(), 0.01f) << seconds;
  }
}

TEST_F(AFKRobotConfigTest, TheShippedConfigurationHasTheBuiltInLevelsAndLadder) {
  LoadAccount();
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  ASSERT_TRUE(constants && constants->AFKRobotConfig);
  const AFKRobotConfig& config = *constants->AFKRobotConfig;
  ASSERT_EQ(config.MaxLevel(), 3);
  EXPECT_EQ(config.DefaultLevel(), 1);
  EXPECT_EQ(config.DirectGrantGoldCost(), 10000);
  EXPECT_EQ(config.DirectGrantSeconds(), 360);
  EXPECT_EQ(config.GetAdGrantSeconds(0), 360);
  EXPECT_EQ(config.GetAdGrantSeconds(1), 720);
  EXPECT_EQ(config.GetAdGrantSeconds(2), 1440);
  EXPECT_EQ(config.GetLevel(2).DisplayText(), "Lv.2 稳健档");
  EXPECT_EQ(config.GetLevel(2).PrecisionStrategy(), PrecisionStrategyType::Standard);
  EXPECT_EQ(config.GetLevel(3).ExtremeStrategy(), ExtremeStrategyType::Smart);
  EXPECT_EQ(config.GetLevel(3).CursorMoveDurationSeconds(), 0.5f);
}

}  // namespace
}  // namespace sprout
