/*
 * Starts a run from a seed and puts parts of a run back to their defaults. ResetProtocolRuntime
 * drops the protocol's result and then clears the tables, the settlement and the final picture
 * through three helpers. It leaves the phase, the multipliers, the selected protocol, the chips
 * and the forced values alone; the forced values have their own reset in ClearGmOverrides.
 */
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {
namespace {

void ResetFinalPicture(PlantV3RunData& run) {
  run.HasFinalVisualScale = run.HasFinalVisualCount = false;
  run.FinalPlantRank = run.FinalRootRank = run.FinalLeafRank = run.FinalFruitRank = PlantV3Rank::D;
  run.FinalPlantVisualTier = run.FinalRootVisualTier = PlantV3VisualTier::D;
  run.FinalLeafVisualTier = run.FinalFruitVisualTier = PlantV3VisualTier::D;
  run.FinalVisualScore = run.FinalRootVisualScore = run.FinalLeafVisualScore = run.FinalFruitVisualScore = 0;
  run.FinalOverallScale = run.FinalTrunkScale = run.FinalLeafScale = run.FinalFlowerFruitScale = 1;
  // -1 and not 0, since 0 would be a real count.
  run.FinalBranchCount = run.FinalLeafCount = run.FinalFlowerCount = run.FinalFruitCount = -1;
  run.FinalEvolutionAtlasIndex = -1;
  run.FinalGlobalEvolution = run.FinalPartialEvolution = false;
  run.FinalPartialEvolutionProbability = 0;
  run.GuaranteedPartialEvolutionFruitCount = 0;
}

void ResetSettlement(PlantV3RunData& run) {
  // Emptied and not zeroed, so that a missing base can be told from one whose stats are all 0.
  run.SettlementCardBasePlantData.reset();
  run.SettlementBaseTotalStats = 0;
  run.SettlementDisplayFinalScore = 0;
  run.SettlementResearchReward = run.SettlementExtraGoldReward = 0;
  run.SettlementSkillMultiplierBonus = 0;
  run.SettlementRewardAnimEntries.clear();
  run.SettlementCardResolveEntries.clear();
  run.SettlementSkillTextAnimEntries.clear();
}

// Clears all three protocols' tables, whichever one is selected, so that nothing is left over
// after a change of protocol.
void ResetTables(PlantV3RunData& run) {
  run.ExtremeCards.clear();
  run.ExtremeFailed = run.ExtremeFinished = run.ExtremeUsedCashOut = false;
  run.ExtremeCorrectGuessCount = run.ExtremeCurrentIndex = run.ExtremeCurrentRound = 0;
  run.ExtremeCurrentMultiplier = 1;

  run.NaturalLeftCards.clear();
  run.NaturalRightCards.clear();
  run.NaturalPeekHistory.clear();
  run.NaturalInspectedSide = ProtocolSide::None;
  run.NaturalBlindChosen = run.NaturalFinished = run.NaturalWinAfterTwoPeeks = false;
  run.NaturalPeekCountWhenResolve = 0;

  run.PrecisionDealerCards.clear();
  run.PrecisionPlayerCards.clear();
  run.PrecisionFinished = run.PrecisionBusted = run.PrecisionWonByDealerBust = false;
}

}  // namespace

std::shared_ptr<PlantV3RunData> PlantV3RunData::Create(int stableSeed, const PlantBaseData& initialSnapshot) {
  auto run = std::make_shared<PlantV3RunData>();
  run->StableSeed = stableSeed;
  // The deck brings its own copy of the seed into range, and the run keeps the seed as given: for
  // seed 0 the run holds 0 and the deck 1.
  run->CardDeck.Reset(stableSeed);
  run->InitialFiveDimSnapshot = run->PreSettlementFiveDimSnapshot = run->FinalFiveDimSnapshot = initialSnapshot;
  return run;
}

bool PlantV3RunData::HasGmOverride() const {
  // A forced chip on its own does not count here.
  return HasForcedFinalQuality || HasForcedFinalSnapshot || ForcedEvolutionMode != PlantV3GmEvolutionMode::Auto;
}

void PlantV3RunData::ResetProtocolRuntime() {
  // This lets go of the run's pointer only; a caller that still holds the result keeps the object
  // alive.
  ProtocolResult = nullptr;
  ResetTables(*this);
  ResetSettlement(*this);
  ResetFinalPicture(*this);
}

void PlantV3RunData::ClearGmOverrides() {
  HasForcedFinalQuality = false;
  ForcedFinalQuality = PlantV3Rank::D;
  HasForcedFinalSnapshot = false;
  ForcedFinalSnapshot = {};
  ForcedEvolutionMode = PlantV3GmEvolutionMode::Auto;
  ForcedProtocolChipId.clear();
}

}  // namespace sprout
