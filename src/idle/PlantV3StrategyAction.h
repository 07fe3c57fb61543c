#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The idle robot's next move in a run: what it waits for, which protocol it enters, or which button it presses.
enum class PlantV3StrategyAction {
  None = 0,
  Wait = 1,
  EnterNatural = 10,
  EnterPrecision = 11,
  EnterExtreme = 12,
  InspectLeft = 20,
  InspectRight = 21,
  PredictLeft = 22,
  PredictEqual = 23,
  PredictRight = 24,
  PrecisionHit = 30,
  PrecisionStand = 31,
  GuessHigher = 40,
  GuessLower = 41,
  ExtremeCashOut = 42,
};
ENUM_NAMES(PlantV3StrategyAction, None, Wait, EnterNatural, EnterPrecision, EnterExtreme, InspectLeft, InspectRight,
           PredictLeft, PredictEqual, PredictRight, PrecisionHit, PrecisionStand, GuessHigher, GuessLower,
           ExtremeCashOut)

}  // namespace sprout
