#pragma once

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

class PlantConfig;
struct UserCultivateData;

// Whether a settled plant evolves, and into what.
namespace RunEvolution {

// From the run's final score. With its protocol's own trait a plant of rank S may evolve whole, which is rolled here
// from the game's stream. Any other may evolve in part, which is rolled when it is drawn.
void ResolveFinalEvolutionState(PlantV3RunData& runData, const PlantV3ConfigData& config, float chipChanceBonus);
// Which of the crop's evolutions for the run's protocol it takes: always the same for the same run. -1 for none.
int ResolveFinalEvolutionAtlasIndex(const PlantV3RunData& runData, int cropId, const PlantConfig* plantConfig);
// Makes the record and its run say what its picture shows.
void SyncFromRenderedPlant(UserCultivateData& cultivateData);

}  // namespace RunEvolution

}  // namespace sprout
