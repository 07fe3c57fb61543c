/*
 * Adds the catalogue's two screens, its entry card and its filter tab to the given type registry
 * in one call.
 */
#include "cultivation/strategy/catalogue/screens/RegisterCatalogueScreens.h"

#include "cultivation/strategy/catalogue/screens/DetailedPanel.h"
#include "cultivation/strategy/catalogue/screens/IllustratedPanel.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCatalogueScreens(TypeRegistry& types) {
  types.Add<IllustratedPanel, DetailedPanel, IllustratedEntryCardItem, IllustratedFilterItem>();
}

}  // namespace sprout
