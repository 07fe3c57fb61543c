#pragma once

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// What the selected protocol's skills add to a settled run. It only writes the run: the host pays.
namespace PlantV3RewardResolver {

// Works all of it out afresh, from the run's final score.
void ResolveSettlementRewards(PlantV3RunData& runData, const PlantV3ConfigData& config);
// What a won game of Extreme adds to the settlement's multiplier; 0 for any other game.
float ResolveEmberBonus(const PlantV3RunData& runData);

}  // namespace PlantV3RewardResolver

}  // namespace sprout
