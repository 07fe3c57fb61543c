/*
 * Gives a card's rank as text: 1, 11, 12 and 13 become letters, and any other rank its digits.
 */
#include "cultivation/engine/records/PlantV3Card.h"

namespace sprout {

std::string PlantV3Card::RankLabel() const {
  switch (Rank) {
    case Ace:
      return "A";
    case King - 2:
      return "J";
    case King - 1:
      return "Q";
    case King:
      return "K";
    default:
      return std::to_string(Rank);
  }
}

}  // namespace sprout
