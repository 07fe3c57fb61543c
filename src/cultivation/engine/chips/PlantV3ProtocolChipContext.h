#pragma once

#include <memory>
#include <span>
#include <string>

#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// The points in the rules at which a chip may act.
enum class PlantV3ProtocolChipTriggerType {
  OnRunChipRolled,
  BeforeProtocolEnter,
  AfterProtocolEnter,
  BeforeCardBaseScoreApply,
  BeforeProtocolMultiplierCommit,
  BeforeNaturalResolve,
  AfterNaturalTagBuilt,
  BeforePrecisionHit,
  AfterPrecisionHit,
  BeforePrecisionStandResolve,
  BeforeExtremeGuessResolve,
  AfterExtremeGuessSuccess,
  BeforeProtocolFinish,
  BeforeSettlementCardsBuilt,
  BeforeFinalEvolutionResolve,
};
ENUM_NAMES(PlantV3ProtocolChipTriggerType, OnRunChipRolled, BeforeProtocolEnter, AfterProtocolEnter,
           BeforeCardBaseScoreApply, BeforeProtocolMultiplierCommit, BeforeNaturalResolve, AfterNaturalTagBuilt,
           BeforePrecisionHit, AfterPrecisionHit, BeforePrecisionStandResolve, BeforeExtremeGuessResolve,
           AfterExtremeGuessSuccess, BeforeProtocolFinish, BeforeSettlementCardsBuilt, BeforeFinalEvolutionResolve)

// What a chip is told at a trigger, and what it answers. It and all that it points to last only for the action, so a
// listener copies what it wants to keep.
struct PlantV3ProtocolChipContext {
  // From the progression, or else from the run's skill snapshot.
  int GetProtocolLevel(sprout::ProtocolType protocolType) const;
  // Both draw from the run's deck, or without a run from the game's stream.
  float Roll01() const;
  int RangeInt(int minInclusive, int maxExclusive) const;

  // Set by the dispatch, if the run has a chip.
  PlantV3RunData* RunData = nullptr;
  const PlantV3ConfigData* Config = nullptr;
  const PlantV3ProgressionResolver::Snapshot* Progression = nullptr;
  sprout::ProtocolType ProtocolType = sprout::ProtocolType::None;
  PlantV3ProtocolChipTriggerType TriggerType = PlantV3ProtocolChipTriggerType::OnRunChipRolled;
  PlantV3ProtocolChipRunState* State = nullptr;

  // Set by the caller.
  std::shared_ptr<sprout::ProtocolResult> ProtocolResult;
  PlantV3ProtocolFeedbackAction Action = PlantV3ProtocolFeedbackAction::Enter;
  const PlantV3Card* Card = nullptr;
  std::span<const PlantV3Card> Cards;
  std::span<const ProtocolBonusTag> BonusTags;
  int NaturalPointDistance = 0;
  int PeekCount = 0;

  // Set by the chip.
  bool CancelFailure = false;
  bool ForceWin = false;
  bool SuppressNaturalPeekPenalty = false;
  bool Triggered = false;
  int PointLimitBonus = 0;
  int ExtraFertilizerCardCount = 0;
  float AddProtocolMultiplier = 0;
  float CardBaseScoreMultiplier = 1;
  float TagMultiplierScale = 1;
  float AddTagValue = 0;
  float HitMultiplierScale = 1;
  float EvolutionChanceBonus = 0;
  std::string TriggerText;
};

}  // namespace sprout
