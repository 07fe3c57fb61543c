/*
 * Adds the layout components that a scene can hold to the type registry; LineLayout, whose
 * constructor is protected, is not among them.
 */
#include "engine/ui/layout/RegisterLayout.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"

namespace sprout {

void RegisterLayout(TypeRegistry& types) {
  types.Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, FitToContent, FitAspect>();
}

}  // namespace sprout
