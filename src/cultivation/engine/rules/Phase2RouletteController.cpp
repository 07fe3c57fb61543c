/*
 * Plays the growth step once per run: it rolls a multiplier and an extra option, has the chip
 * rolled, and draws the option's cards. The run's deck is shared, so a change in the order of
 * these steps changes what a seed gives. The cards are then applied to the stats, and the outcome
 * is written back to the run.
 */
#include "cultivation/engine/rules/Phase2RouletteController.h"

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/rules/PickByWeight.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"

namespace sprout {
namespace {

// Means "none", and is also used for an option whose label is empty.
constexpr const char* NoExtraLabel = "无";

GrowthExtraOption PickExtraOption(PlantV3CardDeck& deck, const Phase2Config& roulette) {
  if (roulette.extraOptions.empty()) return {.label = NoExtraLabel, .weight = 1};
  return PickByWeight(deck, roulette.extraOptions, &GrowthExtraOption::weight);
}

void RecordChip(Phase2RouletteResult& result, const PlantV3ProtocolChipDefinition& chip) {
  result.ProtocolChipId = chip.Id;
  result.ProtocolChipName = chip.Name;
  result.ProtocolChipIconPath = chip.IconPath;
  // With a Common chip the trait keeps its default, None.
  if (chip.Series != PlantV3ProtocolChipSeries::Common) result.Trait = PlantV3EnumUtility::ToTrait(chip.Protocol);
}

}  // namespace

std::shared_ptr<Phase2RouletteResult> Phase2RouletteController::Execute(
    PlantV3RunData& runData, const PlantV3ConfigData& config,
    const PlantV3ProgressionResolver::Snapshot* progression) const {
  if (runData.Phase2Result && runData.Phase2Result->Success) return runData.Phase2Result;

  PlantV3CardDeck& deck = runData.CardDeck;
  const auto result = std::make_shared<Phase2RouletteResult>();
  result->Cost = config.p2.cost;
  // With no multipliers NextInt gives 0 and at throws, before the run's stats or result are
  // changed.
  result->Multiplier = config.p2.multipliers.at(deck.NextInt(int(config.p2.multipliers.size())));
  const GrowthExtraOption option = PickExtraOption(deck, config.p2);
  result->ExtraLabel = option.label.empty() ? NoExtraLabel : option.label;
  // Has to come before the lookup below, so that the lookup finds the chip of this roll.
  PlantV3ProtocolChipRuntime::RollRunChip(runData, progression);
  if (const auto* chip = PlantV3ProtocolChipRuntime::GetActiveDefinition(runData)) RecordChip(*result, *chip);
  if (const auto suit = option.TryGetSuit()) result->ExtraCards = deck.DrawSuitCards(option.count, *suit, true);

  result->ResultData = runData.CurrentPlantData;
  // Set before the loop, so that each card is applied to stats that already have the trait.
  result->ResultData.Trait = result->Trait;
  for (const PlantV3Card& card : result->ExtraCards) {
    result->ResultData = PlantV3Calculator::ApplyCard(config, result->ResultData, card, 1);
    result->ResolvedSnapshots.push_back(result->ResultData);
  }

  runData.CurrentPlantData = result->ResultData;
  runData.GrowthMultiplier = result->Multiplier;
  runData.Trait = result->Trait;
  runData.Phase2Result = result;
  return result;
}

}  // namespace sprout
