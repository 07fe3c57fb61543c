/*
 * Registers the effect pages with the type registry, which needs each page's full definition,
 * hence both includes.
 */
#include "devtools/effects/RegisterEffectPages.h"

#include "devtools/effects/EffectPages.h"
#include "devtools/effects/FiltersPage.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterEffectPages(TypeRegistry& types) {
  types.Add<FiltersPage, BooksPage, MaterialsPage, ComicsPage, DoorsPage, SensorsPage>();
}

}  // namespace sprout
