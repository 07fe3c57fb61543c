/*
 * Turns a run in Settlement or Submit into a score, rank, price and quality. The score is resolved
 * first and everything else follows from it, using the configuration active at the time of the
 * call. The run itself is only read.
 */
#include "cultivation/engine/settlement/PlantV3ResultUtility.h"

#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Singletons.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

bool PlantV3ResultUtility::TryResolve(const UserCultivateData& cultivateData, PlantV3ResolvedResult& result) {
  // Cleared before any check, so a failed call leaves no values from an earlier one.
  result = {};
  const PlantV3RunData* run = cultivateData.V3RunData.get();
  if (!run || (run->CurrentPhase != PlantV3Phase::Settlement && run->CurrentPhase != PlantV3Phase::Submit))
    return false;
  const auto config = Singletons::Get<PlantV3ConfigProvider>().GetActiveConfig();
  result.DisplayFinalScore = ResolveDisplayFinalScore(*run);
  result.Rank = PlantV3Calculator::GetRankByTotalScore(*config, result.DisplayFinalScore);
  result.SellPrice = PlantV3Calculator::GetSellPriceByTotalScore(*config, result.DisplayFinalScore);
  result.Quality = ToLegacyQuality(result.Rank);
  return true;
}

// A stored score above 0 wins. Otherwise stats of 120 with a multiplier of 1.5 give 180, and a
// multiplier of 0 or less is left out, giving 120.
float PlantV3ResultUtility::ResolveDisplayFinalScore(const PlantV3RunData& runData) {
  if (runData.SettlementDisplayFinalScore > 0) return runData.SettlementDisplayFinalScore;
  const auto total = float(runData.CurrentPlantData.TotalStats());
  return runData.TotalMultiplier() > 0 ? runData.TotalMultiplier() * total : total;
}

// EQualityLevel numbers its grades one higher than PlantV3Rank, hence the + 1. Anything outside C
// to S becomes D.
EQualityLevel PlantV3ResultUtility::ToLegacyQuality(PlantV3Rank rank) {
  return rank >= PlantV3Rank::C && rank <= PlantV3Rank::S ? EQualityLevel(int(rank) + 1) : EQualityLevel::D;
}

}  // namespace sprout
