/*
 * Makes the strategy system's two asset classes known to the type registry.
 */
#include "plants/strategy/RegisterPlantStrategy.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/strategy/MvpGameGlobalConfig.h"
#include "plants/strategy/StrategyConfig.h"

namespace sprout {

void RegisterPlantStrategy(TypeRegistry& types) {
  types.Add<MvpGameGlobalConfig, StrategyConfig>();
}

}  // namespace sprout
