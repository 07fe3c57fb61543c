#pragma once

#include <string>

namespace sprout {

// The collection room's file, of which each user has one.
class CollectionRoomMessagePackStorage {
 public:
  static void Delete(const std::string& userId);
};

}  // namespace sprout
