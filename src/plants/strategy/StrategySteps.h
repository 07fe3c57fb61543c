#pragma once

#include <set>
#include <vector>

#include "plants/strategy/StrategyConfig.h"

// The steps of one strategy operation: picking stats, rolling a change, a critical on top, and the record of it.

namespace sprout::PlantTargetSelector {

// The indexes of the stats that a group changes.
std::vector<int> SelectTargets(const TargetSelectConfig& config, const PhaseExecutionContext& context,
                               const std::set<int>& usedInGroup, bool uniqueAcrossGroups);
std::vector<int> CalculateWeights(RandomMode mode, const std::vector<int>& available,
                                  const PhaseExecutionContext& context);
// Distinct items.
std::vector<int> WeightedRandomSelectMultiple(std::vector<int> items, const std::vector<int>& weights, int count);

}  // namespace sprout::PlantTargetSelector

namespace sprout::PlantStrategyRoller {

struct RollResult {
  float NewValueNoCritical = 0;
  // Where in its range the roll fell.
  float Roll01 = 1;
  OperationType FinalOpType = OperationType::Add;
};

RollResult Roll(float oldValue, const OperationConfig& operation, const StrategyConfig& strategy, float scaleFactor,
                int level);

}  // namespace sprout::PlantStrategyRoller

namespace sprout::PlantCriticalResolver {

struct CriticalResult {
  bool IsCritical = false;
  float ValueWithCritical = 0;
  // Before the stat's bounds apply.
  float TheoreticalCriticalBonus = 0;
};

CriticalResult Apply(float oldValue, float valueNoCritical, const ModifierConfig& modifier);

}  // namespace sprout::PlantCriticalResolver

namespace sprout::PlantDeltaFrameRecorder {

int MakeBatchId(int phase, int group);
// Completes the frame with its DeltaAbs and BatchId. Without a context it records nothing.
void Record(PhaseExecutionContext* context, PlantDeltaFrame frame);

}  // namespace sprout::PlantDeltaFrameRecorder
