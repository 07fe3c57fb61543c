/*
 * Draws a random number of cards for the seedling step and adds them to the run's stats one by
 * one.
 */
#include "cultivation/engine/rules/Phase1SeedController.h"

#include "cultivation/engine/rules/PlantV3Calculator.h"

namespace sprout {

std::shared_ptr<Phase1Result> Phase1SeedController::Execute(PlantV3RunData& runData,
                                                            const PlantV3ConfigData& config) const {
  if (runData.Phase1Result && runData.Phase1Result->Success) return runData.Phase1Result;

  const auto result = std::make_shared<Phase1Result>();
  result->Cost = config.p1.cost;
  // RangeInt leaves out its upper end, so the + 1 lets the maximum come up: 2 and 4 give 2, 3 or 4
  // cards.
  result->CardCount = runData.CardDeck.RangeInt(config.p1.cardCountMin, config.p1.cardCountMax + 1);
  result->DrawnCards = runData.CardDeck.DrawRandomCards(result->CardCount, true);
  result->ResultData = runData.CurrentPlantData;
  for (const PlantV3Card& card : result->DrawnCards) {
    result->ResultData = PlantV3Calculator::ApplyCard(config, result->ResultData, card, 1);
    // Snapshot i holds the stats with cards 0 to i applied.
    result->ResolvedSnapshots.push_back(result->ResultData);
  }

  runData.CurrentPlantData = result->ResultData;
  runData.Phase1Result = result;
  return result;
}

}  // namespace sprout
