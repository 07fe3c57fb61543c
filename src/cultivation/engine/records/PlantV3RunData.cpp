#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

void PlantV3RunData::ResetProtocolRuntime() {
  ProtocolResult = nullptr;
  SettlementCardBasePlantData = std::nullopt;
  SettlementBaseTotalStats = 0;
  SettlementDisplayFinalScore = 0;
  SettlementResearchReward = 0;
  SettlementExtraGoldReward = 0;
  SettlementSkillMultiplierBonus = 0;
  SettlementRewardAnimEntries.clear();
  SettlementCardResolveEntries.clear();
  SettlementSkillTextAnimEntries.clear();

  HasFinalVisualScale = HasFinalVisualCount = false;
  FinalPlantRank = FinalRootRank = FinalLeafRank = FinalFruitRank = PlantV3Rank::D;
  FinalPlantVisualTier = FinalRootVisualTier = FinalLeafVisualTier = FinalFruitVisualTier = PlantV3VisualTier::D;
  FinalVisualScore = FinalRootVisualScore = FinalLeafVisualScore = FinalFruitVisualScore = 0;
  FinalOverallScale = FinalTrunkScale = FinalLeafScale = FinalFlowerFruitScale = 1;
  FinalBranchCount = FinalLeafCount = FinalFlowerCount = FinalFruitCount = -1;
  FinalEvolutionAtlasIndex = -1;
  FinalGlobalEvolution = FinalPartialEvolution = false;
  FinalPartialEvolutionProbability = 0;
  GuaranteedPartialEvolutionFruitCount = 0;

  ExtremeCards.clear();
  ExtremeCurrentIndex = ExtremeCurrentRound = ExtremeCorrectGuessCount = 0;
  ExtremeCurrentMultiplier = 1;
  ExtremeFailed = ExtremeFinished = ExtremeUsedCashOut = false;

  NaturalLeftCards.clear();
  NaturalRightCards.clear();
  NaturalPeekHistory.clear();
  NaturalInspectedSide = ProtocolSide::None;
  NaturalBlindChosen = NaturalFinished = NaturalWinAfterTwoPeeks = false;
  NaturalPeekCountWhenResolve = 0;

  PrecisionDealerCards.clear();
  PrecisionPlayerCards.clear();
  PrecisionFinished = PrecisionBusted = PrecisionWonByDealerBust = false;
}

}  // namespace sprout
