/*
 * Registers the specimen types and the four list pages that use them, in two calls on the same
 * registry.
 */
#include "devtools/lists/RegisterListsScene.h"

#include "devtools/lists/ListPages.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterListsScene(TypeRegistry& types) {
  types.Add<SpecimenLook, SpecimenRow, SpecimenCell, SpecimenList, SpecimenTile>();
  types.Add<LongListPage, ShelvesPage, GridPage, CarouselPage>();
}

}  // namespace sprout
