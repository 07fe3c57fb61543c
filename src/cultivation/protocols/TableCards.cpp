/*
 * Destroys the nodes of cards that are still alive and empties the list, so a second call finds
 * nothing to do.
 */
#include "cultivation/protocols/TableCards.h"

#include "cultivation/cardkit/CardEntity.h"

namespace sprout::TableCards {

void DestroyLeftovers(std::vector<Ref<CardEntity>>& cards) {
  for (const Ref<CardEntity>& card : cards) {
    if (card) card->GetNode().Destroy();
  }
  cards.clear();
}

}  // namespace sprout::TableCards
