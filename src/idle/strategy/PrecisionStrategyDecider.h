#pragma once

#include <optional>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "idle/PlantV3StrategyAction.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// What the robot reads of a Precision protocol in play.
struct PrecisionStrategyContext {
  // Empty unless the run is in an unfinished Precision protocol.
  static std::optional<PrecisionStrategyContext> TryCreate(const PlantV3RunData* runData);
  static std::vector<int> ClonePoints(const std::vector<PlantV3Card>& cards);

  bool CanHit = false;
  bool CanStand = false;
  int PlayerTotal = 0;
  std::vector<int> PlayerCardPoints;
  std::vector<int> DealerCardPoints;
};

// Chooses between a hit and a stand. The fixed types stand at a total; Smart weighs standing now against drawing up to
// two cards more, by its own reading of the payouts.
class PrecisionStrategyDecider {
 public:
  // Hit, stand, or None when the context or the configuration is missing, or neither is allowed.
  static PlantV3StrategyAction DecideNextAction(const PrecisionStrategyContext* context,
                                                PrecisionStrategyType strategyType, const PlantV3ConfigData* config);

  static PlantV3StrategyAction DecideSmartAction(const PrecisionStrategyContext& context,
                                                 const PlantV3ConfigData& config);
  static int ResolveStandThreshold(PrecisionStrategyType strategyType);
  static float EvaluateStandMultiplier(const PlantV3ConfigData& config, const std::vector<int>& player,
                                       const std::vector<int>& dealer);
  static float EstimateHitValue(const PlantV3ConfigData& config, const std::vector<int>& player,
                                const std::vector<int>& dealer, int depth);
  static int SumPoints(const std::vector<int>& points);
  static float EvaluateRetainedMultiplier(const PlantV3ConfigData& config, const std::vector<int>& player);
};

}  // namespace sprout
