#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

enum class CardSuit { Root, Leaf, Fruit, Wild };
ENUM_NAMES(CardSuit, Root, Leaf, Fruit, Wild)

enum class TraitType { None, Natural, Precision, Extreme };
ENUM_NAMES(TraitType, None, Natural, Precision, Extreme)

enum class ProtocolType { None, Natural, Precision, Extreme };
ENUM_NAMES(ProtocolType, None, Natural, Precision, Extreme)

enum class PlantV3Rank { D, C, B, A, S };
ENUM_NAMES(PlantV3Rank, D, C, B, A, S)

enum class PlantV3VisualTier { D, C, B, A, S };
ENUM_NAMES(PlantV3VisualTier, D, C, B, A, S)

enum class PlantV3Phase {
  Idle,
  Seedling,    // waits for the seedling draw
  Growth,      // waits for the roulette
  Maturity,    // waits for the choice of a protocol
  Protocol,    // a protocol is in play
  Settlement,  // it is over, and not yet settled
  Submit,      // settled
};
ENUM_NAMES(PlantV3Phase, Idle, Seedling, Growth, Maturity, Protocol, Settlement, Submit)

enum class PlantV3GmEvolutionMode { Auto, Off, Partial, Global };
ENUM_NAMES(PlantV3GmEvolutionMode, Auto, Off, Partial, Global)

enum class ProtocolSide { None, Left, Right };
ENUM_NAMES(ProtocolSide, None, Left, Right)

enum class NaturalPrediction { None, Left, Equal, Right };
ENUM_NAMES(NaturalPrediction, None, Left, Equal, Right)

// What the player has just done in a protocol.
enum class PlantV3ProtocolFeedbackAction { Enter, Inspect, Predict, Hit, Stand, Guess, CashOut };
ENUM_NAMES(PlantV3ProtocolFeedbackAction, Enter, Inspect, Predict, Hit, Stand, Guess, CashOut)

enum class PlantV3MultiplierChangeKind { None, Preview, Committed, Locked, Penalty, Retained };
ENUM_NAMES(PlantV3MultiplierChangeKind, None, Preview, Committed, Locked, Penalty, Retained)

enum class PlantV3RewardCurrencyType { ResearchPoint, Gold };
ENUM_NAMES(PlantV3RewardCurrencyType, ResearchPoint, Gold)

}  // namespace sprout
