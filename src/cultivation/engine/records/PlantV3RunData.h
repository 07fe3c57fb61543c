/*
 * Holds the state of a run in one record: the deck, the stats, the result of each step, the
 * working tables of the three protocols and what the settlement shows. The seedling draw and the
 * roulette roll from the same CardDeck, build on CurrentPlantData and leave their results in
 * Phase1Result and Phase2Result. The completion checks read those results and not CurrentPhase, so
 * the phase has to be moved on separately. A run should come from Create, since a default-built
 * one has a deck that was never seeded.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/records/PhaseResults.h"
#include "cultivation/engine/records/PlantV3CardDeck.h"
#include "cultivation/engine/records/PlantV3SkillSnapshot.h"
#include "cultivation/engine/records/ProtocolResult.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {

// All of one run, so that it can go on after a restart.
struct PlantV3RunData {
  static constexpr std::string_view CurrentEngineVersion = "plant_v3.natural_peek_flow";

  static std::shared_ptr<PlantV3RunData> Create(int stableSeed, const PlantBaseData& initialSnapshot);

  // The factors multiply and do not add up: growth 2, protocol 1.5 and trait 1 give 3. Each starts
  // at 1, so a step that has not been played changes nothing.
  float TotalMultiplier() const { return GrowthMultiplier * ProtocolMultiplier * TraitMultiplier; }
  // Success is true by default, so it is the null check that tells a run that has not drawn. A
  // failed result counts as not completed, and the step can be played again.
  bool HasPhase1Completed() const { return Phase1Result && Phase1Result->Success; }
  bool HasPhase2Completed() const { return Phase2Result && Phase2Result->Success; }
  // Asks for Finished and not Success, because a protocol takes actions one at a time and an
  // action can succeed before the protocol is over.
  bool HasProtocolCompleted() const { return ProtocolResult && ProtocolResult->Finished; }
  bool HasGmOverride() const;

  // Clears the tables of all three protocols, and whatever a settlement has left.
  void ResetProtocolRuntime();
  // ResetProtocolRuntime keeps the forced values, so they last until this is called or they are
  // set anew.
  void ClearGmOverrides();

  // A field beside the constant, so that a stored run carries the version it was made with.
  std::string EngineVersion{CurrentEngineVersion};
  int StableSeed = 0;
  // A new run starts past Idle, already waiting for the seedling draw.
  PlantV3Phase CurrentPhase = PlantV3Phase::Seedling;
  // The running stats. The seedling draw and the roulette each start from them and write their
  // outcome back.
  PlantV3Data CurrentPlantData;
  // Stored with its position in the sequence, so that a run that goes on after a restart draws the
  // cards it would have drawn anyway.
  PlantV3CardDeck CardDeck;
  // The roulette copies its result's Multiplier here.
  float GrowthMultiplier = 1;
  float ProtocolMultiplier = 1;
  float TraitMultiplier = 1;
  // The roulette sets this to the trait of the run's chip, or to None when there is no chip or it
  // is of the Common series.
  TraitType Trait = TraitType::None;
  ProtocolType SelectedProtocol = ProtocolType::None;
  int TotalCost = 0;

  // Before the settlement's cards were applied.
  int SettlementBaseTotalStats = 0;
  std::optional<PlantV3Data> SettlementCardBasePlantData;
  float SettlementDisplayFinalScore = 0;

  bool HasFinalVisualScale = false;
  bool HasFinalVisualCount = false;
  PlantV3Rank FinalPlantRank = PlantV3Rank::D;
  PlantV3Rank FinalRootRank = PlantV3Rank::D;
  PlantV3Rank FinalLeafRank = PlantV3Rank::D;
  PlantV3Rank FinalFruitRank = PlantV3Rank::D;
  PlantV3VisualTier FinalPlantVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier FinalRootVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier FinalLeafVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier FinalFruitVisualTier = PlantV3VisualTier::D;
  float FinalVisualScore = 0;
  float FinalRootVisualScore = 0;
  float FinalLeafVisualScore = 0;
  float FinalFruitVisualScore = 0;
  float FinalOverallScale = 1;
  float FinalTrunkScale = 1;
  float FinalLeafScale = 1;
  float FinalFlowerFruitScale = 1;
  // -1 leaves a count to the plant's own rules.
  int FinalBranchCount = -1;
  int FinalLeafCount = -1;
  int FinalFlowerCount = -1;
  int FinalFruitCount = -1;

  // -1 for none.
  int FinalEvolutionAtlasIndex = -1;
  bool FinalGlobalEvolution = false;
  bool FinalPartialEvolution = false;
  float FinalPartialEvolutionProbability = 0;
  int GuaranteedPartialEvolutionFruitCount = 0;
  // ResetProtocolRuntime leaves this flag as it is, unlike the other evolution fields above.
  bool EvolutionShareRewardClaimed = false;

  // Create sets all three snapshots to the same plant data, so they are alike until a later step
  // changes one.
  PlantBaseData InitialFiveDimSnapshot;
  PlantBaseData PreSettlementFiveDimSnapshot;
  PlantBaseData FinalFiveDimSnapshot;

  // Each is null until its step has been played.
  std::shared_ptr<sprout::Phase1Result> Phase1Result;
  // This is the object that the controller also returned, so a change made through either pointer
  // shows in both.
  std::shared_ptr<Phase2RouletteResult> Phase2Result;
  // The type needs its namespace here because the field has the same name.
  std::shared_ptr<sprout::ProtocolResult> ProtocolResult;
  PlantV3SkillSnapshot SkillSnapshot;
  // The first is the active chip.
  std::vector<PlantV3ProtocolChipRunState> ProtocolChipStates;

  std::vector<PlantV3Card> ExtremeCards;
  int ExtremeCurrentIndex = 0;
  int ExtremeCurrentRound = 0;
  // Separate from ProtocolMultiplier: a protocol reset puts this back to 1 and does not touch that
  // one.
  float ExtremeCurrentMultiplier = 1;
  bool ExtremeFailed = false;
  bool ExtremeFinished = false;
  int ExtremeCorrectGuessCount = 0;
  bool ExtremeUsedCashOut = false;

  std::vector<PlantV3Card> NaturalLeftCards;
  std::vector<PlantV3Card> NaturalRightCards;
  std::vector<ProtocolSide> NaturalPeekHistory;
  ProtocolSide NaturalInspectedSide = ProtocolSide::None;
  bool NaturalBlindChosen = false;
  bool NaturalFinished = false;
  int NaturalPeekCountWhenResolve = 0;
  bool NaturalWinAfterTwoPeeks = false;

  std::vector<PlantV3Card> PrecisionDealerCards;
  std::vector<PlantV3Card> PrecisionPlayerCards;
  bool PrecisionFinished = false;
  bool PrecisionBusted = false;
  bool PrecisionWonByDealerBust = false;

  int SettlementResearchReward = 0;
  int SettlementExtraGoldReward = 0;
  float SettlementSkillMultiplierBonus = 0;
  // A protocol reset empties these three lists together, so that entries of an earlier settlement
  // do not pile up.
  std::vector<PlantV3RewardAnimEntry> SettlementRewardAnimEntries;
  std::vector<PlantV3SettlementCardResolveEntry> SettlementCardResolveEntries;
  std::vector<PlantV3SkillTextAnimEntry> SettlementSkillTextAnimEntries;

  // Set by the developer console.
  bool HasForcedFinalQuality = false;
  // D is also a real rank, so the flag and not this value tells whether a quality is forced.
  PlantV3Rank ForcedFinalQuality = PlantV3Rank::D;
  bool HasForcedFinalSnapshot = false;
  PlantBaseData ForcedFinalSnapshot;
  // Needs no flag of its own, as Auto means that nothing is forced. Off is an override like the
  // others.
  PlantV3GmEvolutionMode ForcedEvolutionMode = PlantV3GmEvolutionMode::Auto;
  std::string ForcedProtocolChipId;

  // The fields are named here by hand, so one that is added above must be added here too, or
  // whatever walks this list will not know of it.
  FIELDS(PlantV3RunData, EngineVersion, StableSeed, CurrentPhase, CurrentPlantData, CardDeck, GrowthMultiplier,
         ProtocolMultiplier, TraitMultiplier, Trait, SelectedProtocol, TotalCost, SettlementBaseTotalStats,
         SettlementCardBasePlantData, SettlementDisplayFinalScore, HasFinalVisualScale, HasFinalVisualCount,
         FinalPlantRank, FinalRootRank, FinalLeafRank, FinalFruitRank, FinalPlantVisualTier, FinalRootVisualTier,
         FinalLeafVisualTier, FinalFruitVisualTier, FinalVisualScore, FinalRootVisualScore, FinalLeafVisualScore,
         FinalFruitVisualScore, FinalOverallScale, FinalTrunkScale, FinalLeafScale, FinalFlowerFruitScale,
         FinalBranchCount, FinalLeafCount, FinalFlowerCount, FinalFruitCount, FinalEvolutionAtlasIndex,
         FinalGlobalEvolution, FinalPartialEvolution, FinalPartialEvolutionProbability,
         GuaranteedPartialEvolutionFruitCount, EvolutionShareRewardClaimed, InitialFiveDimSnapshot,
         PreSettlementFiveDimSnapshot, FinalFiveDimSnapshot, Phase1Result, Phase2Result, ProtocolResult, SkillSnapshot,
         ProtocolChipStates, ExtremeCards, ExtremeCurrentIndex, ExtremeCurrentRound, ExtremeCurrentMultiplier,
         ExtremeFailed, ExtremeFinished, ExtremeCorrectGuessCount, ExtremeUsedCashOut, NaturalLeftCards,
         NaturalRightCards, NaturalPeekHistory, NaturalInspectedSide, NaturalBlindChosen, NaturalFinished,
         NaturalPeekCountWhenResolve, NaturalWinAfterTwoPeeks, PrecisionDealerCards, PrecisionPlayerCards,
         PrecisionFinished, PrecisionBusted, PrecisionWonByDealerBust, SettlementResearchReward,
         SettlementExtraGoldReward, SettlementSkillMultiplierBonus, SettlementRewardAnimEntries,
         SettlementCardResolveEntries, SettlementSkillTextAnimEntries, HasForcedFinalQuality, ForcedFinalQuality,
         HasForcedFinalSnapshot, ForcedFinalSnapshot, ForcedEvolutionMode, ForcedProtocolChipId)
};

}  // namespace sprout
