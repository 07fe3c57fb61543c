#pragma once

namespace sprout {

// The way to the current user's collection room and its pending income.
class CollectionRoomSaveGateway {
 public:
  // Makes the next use read the files again.
  static void Reload();
};

}  // namespace sprout
