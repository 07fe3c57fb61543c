#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/numbers/PointInt.h"
#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

// Which stats are likelier to be picked: the high or the low ones, as they are now or as they began.
enum class RandomMode { RandomEqual, CurrentHighValue, CurrentLowValue, BaseHighValue, BaseLowValue };
ENUM_NAMES(RandomMode, RandomEqual, CurrentHighValue, CurrentLowValue, BaseHighValue, BaseLowValue)

// How a group picks the stats that it changes.
struct TargetSelectConfig {
  RandomMode mode = RandomMode::RandomEqual;
  int count = 1;

  FIELDS(TargetSelectConfig, mode, count)
};

// The range of an amount to add, or of a factor.
struct OperationConfig {
  OperationType type = OperationType::Add;
  float valueMin = 0;
  float valueMax = 0;

  FIELDS(OperationConfig, type, valueMin, valueMax)
};

// The chance that a change is multiplied.
struct ModifierConfig {
  bool enableCritical = false;
  float criticalChance = 0;
  float criticalMultiplier = 2;

  FIELDS(ModifierConfig, enableCritical, criticalChance, criticalMultiplier)
};

// Picks some stats and changes each by a roll of its own.
struct OperationGroup {
  static constexpr std::string_view GroupTitle = "操作组";

  TargetSelectConfig targetSelect;
  OperationConfig operation;
  ModifierConfig modifier;

  FIELDS(OperationGroup, targetSelect, operation, modifier)
};

// A group that only some strategy levels have.
struct ConditionalOperationGroup {
  // Both ends included.
  PointInt levelRange{1, 10};
  OperationGroup operation;

  FIELDS(ConditionalOperationGroup, levelRange, operation)
};

// What a strategy does at one growth stage.
struct StrategyPhaseConfig {
  static OperationGroup CreateDefaultOperation() { return {.operation = {.valueMin = 10, .valueMax = 20}}; }

  // In the order in which they run.
  std::vector<OperationGroup> GroupsAtLevel(int level) const;

  bool uniqueTargetsAcrossOperations = true;
  // Scales the bonus that levels give.
  float upgradeScaleFactor = 1;
  std::vector<OperationGroup> operations;
  std::vector<ConditionalOperationGroup> conditionalOperations;

  FIELDS(StrategyPhaseConfig, uniqueTargetsAcrossOperations, upgradeScaleFactor, operations, conditionalOperations)
};

// The strategy of one protocol colour: its operations at each stage, and what it costs.
class StrategyConfig : public Asset {
 public:
  static constexpr int PhaseCount = 3;
  using PhaseSums = std::array<float, PhaseCount>;

  static float ApplyLevel(float base, int step, float fixed, float percent);
  static float FinalAvg(float baseMin, float baseMax, int step, float fixed, float percent, float phaseScale);

  std::array<const StrategyPhaseConfig*, PhaseCount> phases() const { return {&phase1, &phase2, &phase3}; }
  const std::string& StrategyName() const { return strategyName; }
  // The first for an index that is no stage.
  const StrategyPhaseConfig& GetPhaseConfig(int index) const;
  // The gold for one stage.
  int GetCost(int level) const;
  // The gold for the next level; 0 when none is listed.
  int GetUpgradeCost(int currentLevel) const;
  std::pair<float, float> GetLevelBonus() const { return {levelFixedBonus, levelPercentBonus}; }
  // A figure for each stage, for display. It is not the mean of the real rolls.
  PhaseSums GetPhaseEffectSumByAvgAtLevel(int level) const;
  PhaseSums GetPhaseEffectSum1DecimalByAvgAtLevel(int level) const;

  // "GREEN", "BLUE" or "RED".
  std::string strategyName;
  std::string displayName;
  std::string description;
  int baseCost = 400;
  // No rule reads it.
  float costMultiplier = 1.2f;
  int maxLevel = 5;
  // This and the percent bonus count once for each level above 1.
  float levelFixedBonus = 2;
  std::vector<int> upgradeCosts{20, 60, 200, 600, 2000, 8000, 30000, 80000, 200000, 400000};
  float levelPercentBonus = 0.05f;
  StrategyPhaseConfig phase1;
  StrategyPhaseConfig phase2;
  StrategyPhaseConfig phase3;

  FIELDS(StrategyConfig, (strategyName, Required), displayName, description, baseCost, costMultiplier, maxLevel,
         levelFixedBonus, upgradeCosts, levelPercentBonus, phase1, phase2, phase3)
};

}  // namespace sprout
