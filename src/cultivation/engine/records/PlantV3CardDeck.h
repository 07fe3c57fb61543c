#pragma once

#include <vector>

#include "cultivation/engine/records/PlantV3Card.h"

namespace sprout {

// The seeded source of a run's cards.
struct PlantV3CardDeck {
  int StableSeed = 0;
  int SequenceState = 0;
  // The last id that was handed out.
  int GeneratedCardId = 0;
  // Made already, and drawn from the front.
  std::vector<PlantV3Card> ReservedCards;

  FIELDS(PlantV3CardDeck, StableSeed, SequenceState, GeneratedCardId, ReservedCards)
};

}  // namespace sprout
