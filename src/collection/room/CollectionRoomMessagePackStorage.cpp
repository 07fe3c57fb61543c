#include "collection/room/CollectionRoomMessagePackStorage.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void CollectionRoomMessagePackStorage::Delete(const std::string& /*userId*/) {
  NotBuilt();
}

}  // namespace sprout
