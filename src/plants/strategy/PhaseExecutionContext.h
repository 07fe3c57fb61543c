#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/SavedRecord.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {

enum class OperationType { Add, Multiply, RandomAddOrMultiply };
ENUM_NAMES(OperationType, Add, Multiply, RandomAddOrMultiply)

// One change that a strategy made to one stat.
struct PlantDeltaFrame {
  int Phase = 0;
  // The group within the phase, from 1.
  int OpIndex = 0;
  int AttrIndex = 0;
  // As it was rolled.
  OperationType OpType = OperationType::Add;
  float OldValue = 0;
  float NewValue = 0;
  float DeltaAbs = 0;
  // Where in its range the roll fell.
  float Roll01 = 0;
  bool IsCritical = false;
  float CriticalBonusAbs = 0;
  int BatchId = 0;

  FIELDS(PlantDeltaFrame, Phase, OpIndex, AttrIndex, OpType, OldValue, NewValue, DeltaAbs, Roll01, IsCritical,
         CriticalBonusAbs, BatchId)
};

// What a strategy would make of the stats, and by which steps.
struct StrategyResult {
  PlantBaseData PreviewData;
  std::vector<PlantDeltaFrame> DeltaFrames;

  FIELDS(StrategyResult, PreviewData, DeltaFrames)
};

// The stats of a growing plant, with all that strategies and skills have done to it.
struct PhaseExecutionContext {
  PhaseExecutionContext() = default;
  // For a plant that no strategy has touched yet.
  explicit PhaseExecutionContext(const PlantBaseData& baseData);
  PhaseExecutionContext(const PlantBaseData& baseData, const PlantBaseData& currentData);

  // Empty for an index that is no stat.
  static std::string GetAttributeName(int index);

  // Empty when the current strategy has recorded none.
  std::vector<PlantDeltaFrame> CurrentDeltaFrames() const;
  float GetEvolution() const { return GlobalEvolutionProbability; }
  // 0 for green, 1 for blue and 2 for red.
  int GetCurrentStrategyIndex() const;
  // Null when the strategy has no preview.
  std::shared_ptr<StrategyResult> FindResult(std::string_view strategyName) const;

  void CommitUsedAttributes(const std::set<int>& used) { UsedAttributesAcrossGroups.insert(used.begin(), used.end()); }
  void ResetUsedAttributes() { UsedAttributesAcrossGroups.clear(); }
  void RecordDeltaFrame(const PlantDeltaFrame& frame);
  // Forgets what belongs to one stage: previews, tips, and all that concerns evolution.
  void ClearStrategyData();
  // A copy on which a strategy can be tried.
  PhaseExecutionContext CreateSimulationContext() const;

  PlantBaseData BaseAttributes;
  // The current stats.
  PlantBaseData PlantData;
  // Before the last strategy, and after it but before its skills.
  PlantBaseData PreStrategyData;
  PlantBaseData PostBaseStrategyData;
  // The previews, by strategy name.
  OrderedMap<std::string, std::shared_ptr<StrategyResult>> StrategyResults;
  std::set<int> UsedAttributesAcrossGroups;
  int StrategyCost = 0;
  int TechPoint = 0;
  float PartialEvolutionProbability = 0;
  float GlobalEvolutionProbability = 0;
  int GuaranteedPartialEvolutionFruitCount = 0;
  bool IsGlobalEvolution = false;
  bool IsPartialEvolution = false;
  int EvolutionAtlasIndex = 0;
  bool HasLockedEvolutionAtlasIndex = false;
  int LockedEvolutionSeed = 0;
  float SellPriceRate = 1;
  std::vector<std::string> TriggeredSkillTips;
  OrderedMap<std::string, int> StrategyUseCounts;
  std::string CurrentStrategyName;
  int CurrentStrategyLevel = 0;

  FIELDS(PhaseExecutionContext, BaseAttributes, PlantData, PreStrategyData, PostBaseStrategyData, StrategyResults,
         UsedAttributesAcrossGroups, StrategyCost, TechPoint, PartialEvolutionProbability, GlobalEvolutionProbability,
         GuaranteedPartialEvolutionFruitCount, IsGlobalEvolution, IsPartialEvolution, EvolutionAtlasIndex,
         HasLockedEvolutionAtlasIndex, LockedEvolutionSeed, SellPriceRate, TriggeredSkillTips, StrategyUseCounts,
         CurrentStrategyName, CurrentStrategyLevel)
};

}  // namespace sprout
