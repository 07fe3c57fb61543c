/*
 * Adds the card panel and the three concrete help pages to the registry; their shared base,
 * ProtocolGuidePanel, is not registered itself.
 */
#include "cultivation/screens/guide/RegisterGuideScreens.h"

#include "cultivation/screens/guide/CardPanel.h"
#include "cultivation/screens/guide/ProtocolGuidePanels.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterGuideScreens(TypeRegistry& types) {
  types.Add<CardPanel>();
  types.Add<GreenGuidePanel, BlueGuidePanel, RedGuidePanel>();
}

}  // namespace sprout
