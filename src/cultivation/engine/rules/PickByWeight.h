#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cultivation/engine/records/PlantV3CardDeck.h"

namespace sprout {

// One of `items`, which must not be empty, for one roll of the deck. If the weights add up to nothing it is the last,
// and there is no roll.
template <class Item, class WeightOf>
const Item& PickByWeight(PlantV3CardDeck& deck, const std::vector<Item>& items, WeightOf weightOf) {
  int64_t total = 0;
  for (const Item& item : items) {
    total += std::invoke(weightOf, item);
  }
  if (total <= 0) return items.back();

  float rest = deck.NextFloat() * float(total);
  for (const Item& item : items) {
    rest -= float(std::invoke(weightOf, item));
    if (rest <= 0) return item;
  }
  return items.back();
}

}  // namespace sprout
