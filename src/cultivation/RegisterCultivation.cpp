#include "cultivation/RegisterCultivation.h"

#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/reveals/RegisterReveals.h"
// The run screen.
#include "cultivation/screens/settlement/RegisterSettlementScreen.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterReveals(types);
  // The run screen.
  RegisterSettlementScreen(types);
}

}  // namespace sprout
