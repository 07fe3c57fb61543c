#include "collection/room/screens/InventoryGridView.h"

namespace sprout {

void InventoryGridView::Awake() {}

void InventoryGridView::OnDestroy() {}

}  // namespace sprout
