#include "cultivation/screens/settlement/RegisterSettlementScreen.h"

#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterSettlementScreen(TypeRegistry& types) {
  types.Add<SettlementView>();
  types.Add<PlantV3FinalPresentationTip>();
}

}  // namespace sprout
