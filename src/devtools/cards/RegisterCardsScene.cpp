/*
 * Adds the cards scene's component to the type registry.
 */
#include "devtools/cards/RegisterCardsScene.h"

#include "devtools/cards/CardsScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCardsScene(TypeRegistry& types) {
  types.Add<CardsScene>();
}

}  // namespace sprout
