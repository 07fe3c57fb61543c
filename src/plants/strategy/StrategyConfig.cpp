/*
 * Works out a strategy's numbers at a given level: which operation groups apply, what it costs,
 * and how strong each stage is on average. The effect sums combine GroupsAtLevel with FinalAvg,
 * which puts both ends of a range through ApplyLevel.
 */
#include "plants/strategy/StrategyConfig.h"

#include "engine/core/Numbers.h"
#include "game/startup/assets/GameConstConfig.h"

namespace sprout {
namespace {

float Round1(float value) {
  // Rounds to one decimal, with halves going to the even digit: 2.25 becomes 22.5, then 22, then
  // 2.2.
  return RoundHalfToEven(value * 10) / 10;
}

}  // namespace

std::vector<OperationGroup> StrategyPhaseConfig::GroupsAtLevel(int level) const {
  std::vector<OperationGroup> groups = operations;
  for (const ConditionalOperationGroup& conditional : conditionalOperations) {
    // Both ends belong to the range: 3 to 6 covers levels 3 and 6 but not 7. Matching groups
    // follow the unconditional ones, which also sets their order of execution.
    if (conditional.levelRange.x <= level && level <= conditional.levelRange.y) groups.push_back(conditional.operation);
  }
  return groups;
}

float StrategyConfig::ApplyLevel(float base, int step, float fixed, float percent) {
  // The fixed bonus is added before the percentage applies. A base of 10 at step 2, with 1 fixed
  // and 0.1 percent, gives 12 * 1.2 = 14.4.
  return (float(step) * fixed + base) * (float(step) * percent + 1);
}

float StrategyConfig::FinalAvg(float baseMin, float baseMax, int step, float fixed, float percent, float phaseScale) {
  const float low = ApplyLevel(baseMin, step, fixed, percent) * phaseScale;
  const float high = ApplyLevel(baseMax, step, fixed, percent) * phaseScale;
  return (low + high) / 2;
}

const StrategyPhaseConfig& StrategyConfig::GetPhaseConfig(int index) const {
  // An index out of range falls back to the first stage.
  return index >= 0 && index < PhaseCount ? *phases()[size_t(index)] : phase1;
}

int StrategyConfig::GetCost(int level) const {
  if (level < 1) return 0;
  // Charges one stage's share of the base cost. The product is a float, so the division keeps its
  // fraction until the rounding.
  return RoundToInt(GameConstConfig::Instance()->GetKv(level) * float(baseCost) / PhaseCount);
}

int StrategyConfig::GetUpgradeCost(int currentLevel) const {
  // Indexed by the level being left, from 0. A result of 0 can also mean that the list has no
  // entry for it.
  return currentLevel >= 0 && currentLevel < std::ssize(upgradeCosts) ? upgradeCosts[size_t(currentLevel)] : 0;
}

StrategyConfig::PhaseSums StrategyConfig::GetPhaseEffectSumByAvgAtLevel(int level) const {
  // The inner maximum keeps the upper bound from falling below 1, since std::clamp requires
  // ordered bounds.
  level = std::clamp(level, 1, std::max(maxLevel, 1));
  PhaseSums sums{};
  for (int index = 0; index < PhaseCount; ++index) {
    const StrategyPhaseConfig& phase = GetPhaseConfig(index);
    // A factor of 0 or less counts as 1 here, so an unset one does not wipe out the stage's sum.
    const float scale = phase.upgradeScaleFactor > 0 ? phase.upgradeScaleFactor : 1;
    for (const OperationGroup& group : phase.GroupsAtLevel(level)) {
      const OperationConfig& range = group.operation;
      sums[size_t(index)] +=
          FinalAvg(range.valueMin, range.valueMax, level - 1, levelFixedBonus, levelPercentBonus, scale);
    }
  }
  return sums;
}

StrategyConfig::PhaseSums StrategyConfig::GetPhaseEffectSum1DecimalByAvgAtLevel(int level) const {
  PhaseSums sums = GetPhaseEffectSumByAvgAtLevel(level);
  // Rounds the finished sums rather than each group, so rounding errors don't add up.
  std::ranges::transform(sums, sums.begin(), Round1);
  return sums;
}

}  // namespace sprout
