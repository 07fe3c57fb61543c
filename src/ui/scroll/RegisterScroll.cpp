/*
 * Adds the scroll components to the type registry: the keyed list with its cell, input and
 * effects, then the slot scroller with its list, then the grid.
 */
#include "ui/scroll/RegisterScroll.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/scroll/kit/CommonGridView.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/scroll/kit/ScrollController.h"
#include "ui/scroll/view/QCommonScrollView.h"

namespace sprout {

void RegisterScroll(TypeRegistry& types) {
  types.Add<QCommonScrollView, QCommonScrollCell, QScrollCellInput, QScrollCellEntranceEffect, QScrollCellFadeEffect>();
  types.Add<SlotScroller, ScrollController, ScrollCell, CommonScrollView, CommonScrollCell>();
  types.Add<CommonGridView, CommonGridCell>();
}

}  // namespace sprout
