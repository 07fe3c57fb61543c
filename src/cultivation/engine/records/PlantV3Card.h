#pragma once

#include "cultivation/engine/records/CardBaseData.h"
#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// A card of a run.
struct PlantV3Card : CardBaseData {
  CardSuit Suit = CardSuit::Root;
  // From 1, the ace, to 13, the king.
  int Rank = 0;
  int Points = 0;
  int BaccaratValue = 0;
  int BlackjackValue = 0;

  FIELDS_DERIVED(PlantV3Card, CardBaseData, Suit, Rank, Points, BaccaratValue, BlackjackValue)
};

}  // namespace sprout
