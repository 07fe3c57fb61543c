/*
 * Adds the run screen's host panel to the type registry, so that the engine can find the type
 * there.
 */
#include "cultivation/screens/run/RegisterRunScreen.h"

#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

// Of the types whose headers are included above, this adds the host panel alone.
void RegisterRunScreen(TypeRegistry& types) {
  types.Add<PlantV3HostPanel>();
}

}  // namespace sprout
