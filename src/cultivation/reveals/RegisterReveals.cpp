/*
 * Hands the reveal screens' component types to the caller's registry in one call; LevelUpPanel
 * comes in with LevelPanel's header.
 */
#include "cultivation/reveals/RegisterReveals.h"

#include "cultivation/reveals/Chipsanel.h"
#include "cultivation/reveals/LevelPanel.h"
#include "cultivation/reveals/SeedPanel.h"
#include "cultivation/reveals/StrategyPanel.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterReveals(TypeRegistry& types) {
  types.Add<Chipsanel, LevelPanel, LevelUpPanel, SeedPanel, SettlementPanel, StrategyPanel>();
}

}  // namespace sprout
