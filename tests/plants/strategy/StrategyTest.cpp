/*
 * Checks the strategies that change a plant's five stats, from a single roll up to whole games
 * with the shipped configuration. Operation groups choose stats and roll amounts, the changes are
 * recorded as delta frames in the context, and the total of the stats decides grade and price. A
 * strategy is normally previewed for a stage and then confirmed, and confirming needs the preview
 * of that same stage. Rolls are random, so the tests fix the range, repeat the roll or compare
 * averages.
 */
#include <gmock/gmock.h>

#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/MvpCropData.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "plants/strategy/StrategySteps.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using testing::ElementsAre;

constexpr PlantBaseData Fifties{50, 50, 50, 50, 50};

// Both ends of the range are equal, so the amount rolled is known. The count is the number of
// stats the group picks.
OperationGroup Adding(float amount, int count = 1) {
  return {.targetSelect = {.count = count}, .operation = {.valueMin = amount, .valueMax = amount}};
}

class StrategyTest : public EngineTest {
 protected:
  StrategyTest() { LoadAccount(); }

  static PlantStrategySystem& System() { return *PlantStrategySystem::Instance(); }
  static AccountGameData& Saved() { return *Account::Instance()->AccountGameData; }

  // The groups run on _context, which keeps their changes; a test that needs fresh stats must
  // assign a new context first.
  std::string Run(std::vector<OperationGroup> groups, int level) {
    _strategy.phase1.operations = std::move(groups);
    return System().ApplyStrategyPhaseOperations(_context, _strategy.phase1, _strategy, 2, level);
  }

  // A set counts each stat once, however many frames touched it.
  size_t StatsTouched() const {
    std::set<int> stats;
    for (const PlantDeltaFrame& frame : _context.CurrentDeltaFrames()) {
      stats.insert(frame.AttrIndex);
    }
    return stats.size();
  }

  StrategyConfig _strategy;
  PhaseExecutionContext _context{Fifties};
};

TEST_F(StrategyTest, LevelsWidenTheRollAndOnlyAddingGetsTheFixedBonus) {
  for (int roll = 0; roll < 20; ++roll) {
    // At level 3 the ends of the range fit (10 + 4) * 1.1 = 15.4 and (20 + 4) * 1.1 = 26.4. Roll01
    // tells where between them the roll fell.
    const auto added = PlantStrategyRoller::Roll(0, {OperationType::Add, 10, 20}, _strategy, 1, 3);
    EXPECT_NEAR(added.NewValueNoCritical, Lerp(15.4f, 26.4f, added.Roll01), 0.001);
    // With a factor of 0.5 the growth is halved: adding gives 10 + (2 + 2) * 1.05 = 14.2, while
    // multiplying gets no fixed bonus and gives 10 * 2 * 1.05 = 21. When both ends of the range
    // are equal, Roll01 is 1.
    const auto either = PlantStrategyRoller::Roll(10, {OperationType::RandomAddOrMultiply, 2, 2}, _strategy, 0.5f, 3);
    EXPECT_NEAR(either.NewValueNoCritical, either.FinalOpType == OperationType::Add ? 14.2f : 21, 0.001);
    EXPECT_EQ(either.Roll01, 1);
  }
}

TEST_F(StrategyTest, AChangeIsScaledByTheCurveThenMadeCriticalThenBounded) {
  // The curve turns the 20 into 5 at this level. The second group asks for no stats and is
  // reported as having none available.
  EXPECT_THAT(Run({Adding(20), Adding(1, 0)}, 1), testing::MatchesRegex("【操作1】\n.+ \\+5\\.0\n【操作2】无可用属性"));
  const PlantDeltaFrame plain = _context.CurrentDeltaFrames().at(0);
  EXPECT_EQ(std::tuple(plain.NewValue, plain.DeltaAbs, plain.BatchId), std::tuple(55, 5, 2001));

  OperationGroup critical = Adding(20, 5);
  critical.modifier = {true, 2, 2};
  _context = PhaseExecutionContext({50, 992, 999, 50, 50});
  // The second stat would go from 992 to 997, and to 1002 with the doubled change, but is held at
  // 999. The text therefore tells 7 in all, 2 of them from the critical hit. Stats at 50 gain the
  // full 10, and the one at 999 stays.
  EXPECT_THAT(Run({critical}, 1), testing::HasSubstr("味道 +7.0 → 暴击! (额外+2.0)"));
  EXPECT_EQ(_context.PlantData, (PlantBaseData{60, 999, 999, 60, 60}));
}

TEST_F(StrategyTest, GroupsAvoidOneAnothersStatsWhileThereAreEnough) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    _context = PhaseExecutionContext(Fifties);
    // 2 + 3 stats use up all five, so every stat must be touched once. Stats are picked at random,
    // hence the repeats.
    Run({Adding(1, 2), Adding(1, 3)}, 1);
    EXPECT_EQ(StatsTouched(), 5u);
  }
  _context = PhaseExecutionContext(Fifties);
  ExpectWarning("可选属性不足，需要7个，实际只有5个");
  // After the first group only two stats are untouched, so the second must reuse one. The third
  // wants seven and gets all five, with a warning: 3 + 3 + 5 = 11 frames.
  Run({Adding(1, 3), Adding(1, 3), Adding(1, 7)}, 1);
  EXPECT_EQ(_context.CurrentDeltaFrames().size(), 11u);
}

TEST_F(StrategyTest, WeightsFollowTheCurrentOrTheBaseStats) {
  const PhaseExecutionContext context({3, 0, 2.5f, 0, 0}, {10, 40, 70, 500, 0});
  // Only stats 0 to 2 are candidates, so the 500 must not count towards the highest value. For low
  // values the weight is highest - value + 1: 70 - 10 + 1 = 61. Base values drop their fraction,
  // 2.5 becoming 2, and a 0 still weighs 1, so that every candidate can be picked.
  const auto weights = [&](RandomMode mode) { return PlantTargetSelector::CalculateWeights(mode, {0, 1, 2}, context); };
  EXPECT_THAT(weights(RandomMode::CurrentLowValue), ElementsAre(61, 31, 1));
  EXPECT_THAT(weights(RandomMode::CurrentHighValue), ElementsAre(10, 40, 70));
  EXPECT_THAT(weights(RandomMode::BaseHighValue), ElementsAre(3, 1, 2));
  EXPECT_THAT(weights(RandomMode::BaseLowValue), ElementsAre(1, 4, 2));
}

TEST_F(StrategyTest, WhatIsConfirmedIsThePreview) {
  // The preview takes no level as an argument and reads the saved one, so this must match the 5
  // given to ConfirmStrategy.
  Saved().MvpStrategyLevels["BLUE"] = 5;
  System().PreCalculateAllStrategies(_context, 1);
  EXPECT_EQ(_context.PlantData, Fifties);
  ASSERT_EQ(_context.StrategyResults.size(), 3u);

  System().ConfirmStrategy(_context, "BLUE", 1, 5);
  PlantBaseData replayed = Fifties;
  for (const PlantDeltaFrame& frame : _context.CurrentDeltaFrames()) {
    // Writing each frame's new value in order must lead to the confirmed stats; a second roll on
    // confirming would break this.
    replayed.SetValueByIndex(frame.AttrIndex, frame.NewValue);
  }
  EXPECT_NE(replayed, Fifties);
  EXPECT_EQ(_context.PlantData, replayed);
  EXPECT_EQ(_context.PreStrategyData, Fifties);
  EXPECT_EQ(_context.StrategyCost, 140);

  // There is no stage 3 when counting from 0, so no preview is made. Confirming then logs an error
  // and leaves the cost as it was.
  System().PreCalculateAllStrategies(_context, 3);
  ExpectError("Preview not found: BLUE");
  System().ConfirmStrategy(_context, "BLUE", 3, 5);
  EXPECT_EQ(_context.StrategyCost, 140);
}

TEST_F(StrategyTest, ApplyingDirectlyCountsStagesFromOne) {
  // Here stages count from 1, unlike in the preview and ConfirmStrategy, so 0 is invalid. The
  // expected error must be announced before the call that logs it.
  ExpectError("Strategy not found: PINK");
  EXPECT_EQ(System().ApplyStrategyPhase(_context, "PINK", 1, 1), "策略未找到");
  ExpectError("Invalid phase index: 0 for strategy GREEN");
  EXPECT_EQ(System().ApplyStrategyPhase(_context, "GREEN", 0, 1), "阶段配置错误");
  // An unknown strategy has a cost of 1000 and not 0, so it does not come out as free.
  EXPECT_EQ(System().GetStrategyCost("PINK", 1), 1000);

  System().ApplyStrategyPhase(_context, "GREEN", 1, 1);
  System().ApplyStrategyPhase(_context, "GREEN", 1, 1);
  EXPECT_EQ(_context.CurrentDeltaFrames().size(), 5u);
  EXPECT_EQ(_context.StrategyCost, 50);
}

TEST_F(StrategyTest, ThePreviewTextGroupsStatsBySize) {
  const PlantBaseData after{35, 1, 0.001f, -40, 85};
  EXPECT_EQ(PlantStrategySystem::GenerateStrategyDescription("GREEN", {}, after),
            "<sprite name=mg>。<sprite name=cc><nobr><b><color=#00FCFF><size=40>中幅波动</size></color></b></nobr>，"
            "<sprite name=ms><nobr><b><color=#00FF00><size=38>小幅波动</size></color></b></nobr>，"
            "<sprite name=yy><nobr><b><color=#FF4C00><size=42>大幅波动</size></color></b></nobr>");
  // The same changes give no forecast for RED: the strategy decides this, not the numbers.
  EXPECT_EQ(PlantStrategySystem::GenerateStrategyDescription("RED", {}, after), "<size=38>无法预测当前属性变化</size>");
}

TEST_F(StrategyTest, CostsAndAverageEffects) {
  EXPECT_EQ(std::tuple(_strategy.GetCost(0), _strategy.GetCost(1), _strategy.GetCost(5)), std::tuple(0, 33, 133));
  // Level 10 has no next level, so its upgrade costs 0.
  EXPECT_EQ(std::tuple(_strategy.GetUpgradeCost(9), _strategy.GetUpgradeCost(10)), std::tuple(400000, 0));

  _strategy.phase1.operations = {StrategyPhaseConfig::CreateDefaultOperation()};
  _strategy.phase2.conditionalOperations = {{{5, 5}, Adding(1)}};
  _strategy.phase2.upgradeScaleFactor = 2;
  // The conditional group of the second phase adds nothing at level 0, and the third phase has no
  // operations at all.
  EXPECT_THAT(_strategy.GetPhaseEffectSum1DecimalByAvgAtLevel(0), ElementsAre(15, 0, 0));
  EXPECT_THAT(_strategy.GetPhaseEffectSum1DecimalByAvgAtLevel(99), ElementsAre(27.6f, 21.6f, 0));
}

TEST_F(StrategyTest, PricesAndGradesGoByTheTotal) {
  // The prices fit a factor for each grade: 205.9 * 1.6 = 329.44 and so 329, 206 * 2 = 412, 500 *
  // 5 = 2500. A total below zero still fetches 100.
  for (const auto& [total, price, grade] : {std::tuple(-5.0f, 100, EQualityLevel::D),
                                            {205.9f, 329, EQualityLevel::D},
                                            {206, 412, EQualityLevel::C},
                                            {500, 2500, EQualityLevel::S}}) {
    const PlantPrice result = System().CalculatePrice({.Taste = total});
    EXPECT_EQ(result.Price, price) << total;
    EXPECT_EQ(result.Quality, grade) << total;
  }
  const MvpGameGlobalConfig& config = *System().globalConfig;
  // One stat at the S threshold and the other four at a fifth of grade A's minimum must add up to
  // grade S.
  const int presetTotal = config.sLevelThreshold + 4 * (config.GetQualityConfig(EQualityLevel::A)->minScore / 5);
  EXPECT_EQ(config.GetQualityLevel(float(presetTotal)), EQualityLevel::S);
}

TEST_F(StrategyTest, EachShippedStrategyClimbsTheGradesWithItsLevel) {
  constexpr int Runs = 200;
  const RofCropsRow& tomato = *RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(0);
  for (const std::string name : {"GREEN", "BLUE", "RED"}) {
    EXPECT_EQ(System().GetStrategyConfig(name)->maxLevel, 10);
    std::vector<EQualityLevel> grades;
    for (const int level : {0, 2, 3, 5, 10}) {
      // Saved as well as passed on below, because the preview reads the saved level.
      Saved().MvpStrategyLevels[name] = level;
      float total = 0;
      for (int run = 0; run < Runs; ++run) {
        // Copies the context, so every run starts from the crop's untouched stats.
        PhaseExecutionContext context = *MvpCropData::CreateByCropRow(tomato).PhaseContext;
        for (int stage = 0; stage < StrategyConfig::PhaseCount; ++stage) {
          System().PreCalculateAllStrategies(context, stage);
          System().ConfirmStrategy(context, name, stage, level);
        }
        total += context.PlantData.Sum();
      }
      grades.push_back(System().globalConfig->GetQualityLevel(total / Runs));
    }
    using enum EQualityLevel;
    // One grade for each of the levels 0, 2, 3, 5 and 10, taken from the average total of 200 runs
    // so that single lucky rolls do not decide it.
    EXPECT_THAT(grades, ElementsAre(D, C, B, A, S)) << name;
  }
}

}  // namespace
}  // namespace sprout
