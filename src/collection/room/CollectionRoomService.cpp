#include "collection/room/CollectionRoomService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool CollectionRoomService::CanAddPlant(std::string& message) {
  NotBuilt();
  message.clear();
  return true;
}

bool CollectionRoomService::IsCollectionLockedByExpoCountdown() {
  NotBuilt();
  return false;
}

bool CollectionRoomService::SaveCurrentCultivatePlantToCollectionRoom() {
  NotBuilt();
  return false;
}

}  // namespace sprout
