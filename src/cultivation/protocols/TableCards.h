#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace sprout {

class CardEntity;

// The card objects that a table has dealt.
namespace TableCards {

// Destroys those still alive. A card that is dealt but not yet in its row is one that clearing the row cannot reach;
// a table that is cleared or laid out again in the middle of a deal would otherwise leave it lying about.
void DestroyLeftovers(std::vector<Ref<CardEntity>>& cards);

}  // namespace TableCards

}  // namespace sprout
