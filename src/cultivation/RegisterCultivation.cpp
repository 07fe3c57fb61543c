#include "cultivation/RegisterCultivation.h"

#include "cultivation/cardkit/RegisterCardKit.h"
#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/phases/RegisterPhases.h"
#include "cultivation/reveals/RegisterReveals.h"
// The run screen.
#include "cultivation/screens/hud/RegisterRunHud.h"
#include "cultivation/screens/settlement/RegisterSettlementScreen.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterCardKit(types);
  RegisterReveals(types);
  // The run screen.
  RegisterSettlementScreen(types);
  // The run screen's seedling and roulette views, chip badge and entry locks.
  RegisterPhases(types);
  RegisterRunHud(types);
}

}  // namespace sprout
