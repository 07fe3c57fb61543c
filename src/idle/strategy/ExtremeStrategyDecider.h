#pragma once

#include <optional>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "idle/PlantV3StrategyAction.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// What the robot reads of an Extreme protocol in play.
struct ExtremeStrategyContext {
  // Empty unless the run is in an unfinished Extreme protocol with a current card.
  static std::optional<ExtremeStrategyContext> TryCreate(const PlantV3RunData* runData,
                                                         const PlantV3ConfigData* config);

  bool CanCashOut = false;
  int CurrentRound = 0;
  int CurrentRank = 0;
  float CurrentMultiplier = 1;
  int MaxRounds = 0;
};

// Chooses a guess or a cash-out. The cash-out types stop after a number of rounds and guess by the middle rank; Smart
// never stops and guesses by its own reading of the payouts, in which a wrong guess keeps the multiplier.
class ExtremeStrategyDecider {
 public:
  // A guess or a cash-out; None when the context or the configuration is missing.
  static PlantV3StrategyAction DecideNextAction(const ExtremeStrategyContext* context, ExtremeStrategyType strategyType,
                                                const PlantV3ConfigData* config);

  // The round from which the type cashes out; -1 for never.
  static int ResolveCashoutTarget(ExtremeStrategyType strategyType, const PlantV3ConfigData& config);
  static PlantV3StrategyAction ResolveThresholdGuessAction(const ExtremeStrategyContext& context);
  static PlantV3StrategyAction ResolveSmartGuessAction(const ExtremeStrategyContext& context,
                                                       const PlantV3ConfigData& config);
  static float ResolveNextMultiplier(const ExtremeStrategyContext& context, const PlantV3ConfigData& config);
};

}  // namespace sprout
