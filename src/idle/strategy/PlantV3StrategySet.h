#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// How the idle robot plays the Natural protocol.
enum class NaturalStrategyType {
  // One look at the left hand, then the best prediction.
  SeenBest = 0,
  // Weighs every plan of looks against predicting at once.
  Smart = 1,
  // The best prediction without looking.
  BlindBest = 2,
  // Always equal, without looking.
  BlindEqual = 3,
};
ENUM_NAMES(NaturalStrategyType, SeenBest, Smart, BlindBest, BlindEqual)

// How the idle robot plays the Precision protocol: all but Smart stand at a fixed total.
enum class PrecisionStrategyType {
  Conservative = 0,
  Standard = 1,
  Smart = 2,
  Greedy = 3,
  Reckless = 4,
};
ENUM_NAMES(PrecisionStrategyType, Conservative, Standard, Smart, Greedy, Reckless)

// How the idle robot plays the Extreme protocol: the cash-out types stop after that many rounds.
enum class ExtremeStrategyType {
  Cashout2 = 0,
  Cashout3 = 1,
  Smart = 2,
  Cashout4 = 3,
  // Never cashes out.
  Cashout5 = 4,
};
ENUM_NAMES(ExtremeStrategyType, Cashout2, Cashout3, Smart, Cashout4, Cashout5)

// One strategy for each protocol, as a robot level names them.
struct PlantV3StrategySet {
  static PlantV3StrategySet CreateDefault() { return {}; }

  NaturalStrategyType Natural = NaturalStrategyType::Smart;
  PrecisionStrategyType Precision = PrecisionStrategyType::Smart;
  ExtremeStrategyType Extreme = ExtremeStrategyType::Smart;

  FIELDS(PlantV3StrategySet, Natural, Precision, Extreme)
};

}  // namespace sprout
