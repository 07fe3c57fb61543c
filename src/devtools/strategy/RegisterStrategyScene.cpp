/*
 * Adds only StrategyScene to the passed registry; ActiveBanner, which the scene refers to, is not
 * added here.
 */
#include "devtools/strategy/RegisterStrategyScene.h"

#include "cultivation/screens/strategy/ActiveBanner.h"
#include "devtools/strategy/StrategyScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterStrategyScene(TypeRegistry& types) {
  types.Add<StrategyScene>();
}

}  // namespace sprout
