#pragma once

#include <memory>

namespace sprout {

struct IllustratedSaveData;

// The way to the current user's plant catalogue.
class IllustratedSaveGateway {
 public:
  static std::shared_ptr<IllustratedSaveData> Data();
  // Makes the next use read the file again.
  static void Reload();
};

}  // namespace sprout
