#pragma once

#include <string>

namespace sprout {

// The catalogue's file, of which each user has one.
class IllustratedMessagePackStorage {
 public:
  static void Delete(const std::string& userId);
};

}  // namespace sprout
