/*
 * Picks stats by weighted chance, rolls a new value from a range that grows with the level, may
 * enlarge the change by a critical, and files the finished frame with the context. Apply takes
 * Roll's value without critical, next to the same old value. Nothing is kept here between calls:
 * of these steps Record alone changes the context, and the selector just reads it.
 */
#include "plants/strategy/StrategySteps.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/system/Random.h"
#include "framework/utility/ListExtend.h"

namespace sprout::PlantTargetSelector {
namespace {

std::vector<int> StatsExcept(const std::set<int>& excluded) {
  std::vector<int> stats;
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    if (!excluded.contains(index)) stats.push_back(index);
  }
  return stats;
}

// The weights line up with `available`. The floor of 1 keeps a stat at zero or below in the draw:
// values 30, 0 and 10 weigh 30, 1 and 10.
std::vector<int> FavourHigh(const PlantBaseData& stats, const std::vector<int>& available) {
  std::vector<int> weights;
  for (const int index : available) {
    weights.push_back(std::max(RoundToInt(stats.GetValueByIndex(index)), 1));
  }
  return weights;
}

// Weighs a stat by its distance below the highest, plus 1 so that the highest can still be drawn:
// values 30, 0 and 10 weigh 1, 31 and 21.
std::vector<int> FavourLow(const PlantBaseData& stats, const std::vector<int>& available) {
  float highest = 0;
  for (const int index : available) {
    highest = std::max(highest, stats.GetValueByIndex(index));
  }
  std::vector<int> weights;
  for (const int index : available) {
    weights.push_back(std::max(RoundToInt(highest - stats.GetValueByIndex(index) + 1), 1));
  }
  return weights;
}

}  // namespace

std::vector<int> SelectTargets(const TargetSelectConfig& config, const PhaseExecutionContext& context,
                               const std::set<int>& usedInGroup, bool uniqueAcrossGroups) {
  std::set<int> excluded = usedInGroup;
  if (uniqueAcrossGroups)
    excluded.insert(context.UsedAttributesAcrossGroups.begin(), context.UsedAttributesAcrossGroups.end());
  std::vector<int> available = StatsExcept(excluded);
  // Uniqueness across groups yields when it leaves too few stats: the pick then starts over from
  // all that this group has not used.
  if (std::ssize(available) < config.count) available = StatsExcept(usedInGroup);
  // Once the group has used every stat, repeats are allowed.
  if (available.empty()) available = StatsExcept({});
  if (std::ssize(available) < config.count) {
    Log::Warning("可选属性不足，需要{0}个，实际只有{1}个", config.count, available.size());
  }
  const std::vector<int> weights = CalculateWeights(config.mode, available, context);
  return WeightedRandomSelectMultiple(available, weights, std::min(config.count, int(available.size())));
}

std::vector<int> CalculateWeights(RandomMode mode, const std::vector<int>& available,
                                  const PhaseExecutionContext& context) {
  switch (mode) {
    case RandomMode::RandomEqual:
      return std::vector(available.size(), 1);
    case RandomMode::CurrentHighValue:
      return FavourHigh(context.PlantData, available);
    case RandomMode::CurrentLowValue:
      return FavourLow(context.PlantData, available);
    case RandomMode::BaseHighValue:
      return FavourHigh(context.BaseAttributes, available);
    case RandomMode::BaseLowValue:
      return FavourLow(context.BaseAttributes, available);
  }
  return std::vector(available.size(), 0);
}

std::vector<int> WeightedRandomSelectMultiple(std::vector<int> items, const std::vector<int>& weights, int count) {
  if (weights.size() != items.size()) {
    Log::Error("权重数组长度({0})与项目数组长度({1})不匹配", weights.size(), items.size());
    return {};
  }
  if (count >= std::ssize(items)) return ListExtend::RandomListIndex(items);
  return ListExtend::WeightRandomList(items, weights, count, /*unique=*/true);
}

}  // namespace sprout::PlantTargetSelector

namespace sprout::PlantStrategyRoller {
namespace {

constexpr float AddChance = 0.5f;

float SafeInverseLerp01(float low, float high, float value) {
  // A range without width counts as a full roll, which also avoids dividing by zero.
  return low >= high ? 1 : Clamp01((value - low) / (high - low));
}

}  // namespace

RollResult Roll(float oldValue, const OperationConfig& operation, const StrategyConfig& strategy, float scaleFactor,
                int level) {
  OperationType type = operation.type;
  // Settled before the bonuses, since the fixed one goes to additions alone. The result reports
  // the type chosen here.
  if (type == OperationType::RandomAddOrMultiply) {
    type = Random::Value() < AddChance ? OperationType::Add : OperationType::Multiply;
  }
  const bool adds = type == OperationType::Add;
  if (!adds && type != OperationType::Multiply) return {oldValue, 1, type};

  // Level 1 or below gives no bonus. At level 3 with a fixed bonus of 2, a percent bonus of 0.05
  // and a scale of 1, an added 10 to 20 becomes 1.1 * 14 to 1.1 * 24, or 15.4 to 26.4.
  const auto steps = float(std::max(level, 1) - 1);
  const float percent = 1 + strategy.levelPercentBonus * steps * scaleFactor;
  const float fixed = adds ? strategy.levelFixedBonus * steps * scaleFactor : 0;
  const float low = percent * (fixed + operation.valueMin);
  const float high = percent * (fixed + operation.valueMax);
  const float rolled = Random::Range(low, high);
  return {adds ? oldValue + rolled : oldValue * rolled, SafeInverseLerp01(low, high, rolled), type};
}

}  // namespace sprout::PlantStrategyRoller

namespace sprout::PlantCriticalResolver {

CriticalResult Apply(float oldValue, float valueNoCritical, const ModifierConfig& modifier) {
  const bool isPossible = modifier.enableCritical && modifier.criticalChance > 0;
  if (!isPossible || Random::Value() >= modifier.criticalChance) return {false, valueNoCritical, 0};
  // The multiplier acts on the change, not on the whole value: from 100 to 120 with a multiplier
  // of 2.5, the bonus is 30 and the result 150.
  const float bonus = (valueNoCritical - oldValue) * (modifier.criticalMultiplier - 1);
  return {true, valueNoCritical + bonus, bonus};
}

}  // namespace sprout::PlantCriticalResolver

namespace sprout::PlantDeltaFrameRecorder {

int MakeBatchId(int phase, int group) {
  constexpr int IdsPerPhase = 1000;
  // Phase 1, group 2 gives 1002. Ids stay distinct while groups run from 0 to 999.
  return group + phase * IdsPerPhase;
}

void Record(PhaseExecutionContext* context, PlantDeltaFrame frame) {
  if (!context) return;
  frame.DeltaAbs = frame.NewValue - frame.OldValue;
  frame.BatchId = MakeBatchId(frame.Phase, frame.OpIndex);
  context->RecordDeltaFrame(frame);
}

}  // namespace sprout::PlantDeltaFrameRecorder
