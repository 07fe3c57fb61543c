/*
 * Describes where a protocol stands after an action: whether it is over, which actions are open
 * next, what happened to the multiplier and which cards are on the table. One struct serves all
 * three protocols, so a result also carries fields that its own protocol may not use. The run
 * holds it by shared pointer and takes Finished as the sign that the protocol is completed.
 */
#pragma once

#include <string>
#include <vector>

#include "cultivation/engine/records/PlantV3Card.h"

namespace sprout {

// A named bonus that a protocol has earned.
struct ProtocolBonusTag {
  std::string Id;
  std::string Label;
  float Value = 0;

  FIELDS(ProtocolBonusTag, Id, Label, Value)
};

// What a hand of the Natural protocol is worth.
struct NaturalHandEvaluationData {
  std::vector<PlantV3Card> ActiveCards;
  int Total = 0;
  // Kept apart from Total, so that the value before a third card is not lost.
  int TwoCardTotal = 0;
  bool Natural = false;
  bool UsedThird = false;

  FIELDS(NaturalHandEvaluationData, ActiveCards, Total, TwoCardTotal, Natural, UsedThird)
};

// The answer to every action in a protocol. The run keeps the very object that the action returns.
struct ProtocolResult {
  // True by default, so code that refuses an action has to set it to false itself.
  bool Success = true;
  std::string ErrorMessage;
  std::string ProtocolId;
  // The namespace is needed because the field hides the enum's name inside the struct.
  sprout::ProtocolType ProtocolType = sprout::ProtocolType::None;
  // Won, Lost and IsEqual are separate flags, all false while nothing is decided. The struct does
  // not keep two of them from being set at once.
  bool Won = false;
  bool Finished = false;
  bool Lost = false;
  bool IsEqual = false;

  // Every action starts out closed, so the code that fills the result has to open the ones it
  // allows.
  bool CanCashOut = false;
  bool CanHit = false;
  bool CanStand = false;
  bool CanInspect = false;
  bool CanBlind = false;
  bool CanPeekLeft = false;
  bool CanPeekRight = false;
  int CurrentRound = 0;
  int CurrentIndex = 0;
  int PeekCount = 0;
  int RemainingPeekCount = 0;

  float PeekPenaltyDelta = 0;
  float SidePreviewMultiplier = 1;
  float EqualPreviewMultiplier = 1;
  float Multiplier = 1;
  // Before, After and Delta belong together: 1 before and 1.5 after go with a delta of 0.5.
  // Nothing here works one out from the others, so set all three.
  float ProtocolMultiplierBefore = 1;
  float ProtocolMultiplierAfter = 1;
  float ProtocolMultiplierDelta = 0;
  std::string ProtocolMultiplierReason;
  PlantV3MultiplierChangeKind ProtocolMultiplierKind = PlantV3MultiplierChangeKind::None;
  bool IsProtocolMultiplierRetained = false;
  std::string Message;

  // While this is false, a 0 in the AutoSkip values is just the default and not an outcome.
  bool IsAutoSkip = false;
  int AutoSkipProtocolLevel = 0;
  float AutoSkipTotalMultiplier = 0;
  float AutoSkipTheoryMaxMultiplier = 0;
  float AutoSkipRatio = 0;
  float AutoSkipRatioMin = 0;
  float AutoSkipRatioMax = 0;
  float AutoSkipRoll01 = 0;
  int AutoSkipRootRewardPoints = 0;

  std::vector<std::string> Tags;
  std::vector<ProtocolBonusTag> BonusTags;
  // Those that the settlement applies to the stats.
  std::vector<PlantV3Card> AwardCards;
  // The cards are held by value, so turning one over here does not turn the run's own copy.
  std::vector<PlantV3Card> RevealedCards;
  std::vector<PlantV3Card> LeftCards;
  std::vector<PlantV3Card> RightCards;
  std::vector<PlantV3Card> PlayerCards;
  std::vector<PlantV3Card> DealerCards;

  NaturalHandEvaluationData LeftEvaluation;
  NaturalHandEvaluationData RightEvaluation;
  ProtocolSide InspectedSide = ProtocolSide::None;
  ProtocolSide LastPeekSide = ProtocolSide::None;
  // Both have the same type, so that they can be compared. None means no choice or outcome yet; a
  // draw is Equal.
  NaturalPrediction Prediction = NaturalPrediction::None;
  NaturalPrediction Outcome = NaturalPrediction::None;

  bool DealerBust = false;
  int PlayerTotal = 0;
  int DealerTotal = 0;
  int DealerVisibleTotal = 0;

  FIELDS(ProtocolResult, Success, ErrorMessage, ProtocolId, ProtocolType, Won, Finished, Lost, IsEqual, CanCashOut,
         CanHit, CanStand, CanInspect, CanBlind, CanPeekLeft, CanPeekRight, CurrentRound, CurrentIndex, PeekCount,
         RemainingPeekCount, PeekPenaltyDelta, SidePreviewMultiplier, EqualPreviewMultiplier, Multiplier,
         ProtocolMultiplierBefore, ProtocolMultiplierAfter, ProtocolMultiplierDelta, ProtocolMultiplierReason,
         ProtocolMultiplierKind, IsProtocolMultiplierRetained, Message, IsAutoSkip, AutoSkipProtocolLevel,
         AutoSkipTotalMultiplier, AutoSkipTheoryMaxMultiplier, AutoSkipRatio, AutoSkipRatioMin, AutoSkipRatioMax,
         AutoSkipRoll01, AutoSkipRootRewardPoints, Tags, BonusTags, AwardCards, RevealedCards, LeftCards, RightCards,
         PlayerCards, DealerCards, LeftEvaluation, RightEvaluation, InspectedSide, LastPeekSide, Prediction, Outcome,
         DealerBust, PlayerTotal, DealerTotal, DealerVisibleTotal)
};

}  // namespace sprout
