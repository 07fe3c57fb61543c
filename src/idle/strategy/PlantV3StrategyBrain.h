#pragma once

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "idle/PlantV3StrategyAction.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// What the idle robot does next on the run screen once no phase button is due: which protocol to enter at maturity,
// or its next move in the protocol. It only reads the run.
class PlantV3StrategyBrain {
 public:
  // Never Wait. None when either is missing, or there is nothing to decide.
  static PlantV3StrategyAction DecideNextAction(const PlantV3RunData* runData, const PlantV3ConfigData* config,
                                                const PlantV3StrategySet& strategySet);
  static PlantV3StrategyAction ResolveEntryAction(ProtocolType protocol);
};

}  // namespace sprout
