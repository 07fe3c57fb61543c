/*
 * Adds the four types behind the collection room's screen to the caller's registry, and keeps no
 * state itself.
 */
#include "collection/room/screens/RegisterRoomScreens.h"

#include "collection/room/screens/BagItem.h"
#include "collection/room/screens/BagPanel.h"
#include "collection/room/screens/InventoryGridView.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterRoomScreens(TypeRegistry& types) {
  types.Add<BagPanel, InventoryGridView, Filter, BagItem>();
}

}  // namespace sprout
