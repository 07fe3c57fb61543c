#pragma once

#include <string>

#include "framework/singletons/MgrBase.h"

namespace sprout {

// The rules of the collection room: what may be put into it, and putting the finished plant there.
class CollectionRoomService : public MgrBase<CollectionRoomService> {
 public:
  // Whether the current plant may be put into the room; when not, `message` says why, in words for the player.
  bool CanAddPlant(std::string& message);
  // The day before an expo, when no plant may be put into the room.
  bool IsCollectionLockedByExpoCountdown();
  // Moves the finished plant of the current cultivation into the room and saves both.
  bool SaveCurrentCultivatePlantToCollectionRoom();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
