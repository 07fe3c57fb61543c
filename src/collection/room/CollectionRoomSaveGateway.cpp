#include "collection/room/CollectionRoomSaveGateway.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void CollectionRoomSaveGateway::Reload() {
  NotBuilt();
}

}  // namespace sprout
