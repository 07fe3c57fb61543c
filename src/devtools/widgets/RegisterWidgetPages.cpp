/*
 * Adds the widget scene's main component and its eight pages to the type registry. A new page must
 * join this list.
 */
#include "devtools/widgets/RegisterWidgetPages.h"

#include "devtools/widgets/ControlPages.h"
#include "devtools/widgets/MotionPages.h"
#include "devtools/widgets/WidgetShow.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterWidgetPages(TypeRegistry& types) {
  types.Add<KitPage, ValuesPage, TextsPage, RadarPage, CardsPage, MovesPage, PlacingPage, LensesPage, WidgetShow>();
}

}  // namespace sprout
