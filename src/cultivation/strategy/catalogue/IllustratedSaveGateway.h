#pragma once

#include <memory>
#include <string>

namespace sprout {

struct IllustratedSaveData;

// The way to the current user's plant catalogue. It loads the file of the device-local id on first use, and again
// when that id changes.
class IllustratedSaveGateway {
 public:
  // Never null.
  static std::shared_ptr<IllustratedSaveData> Data();
  static void EnsureLoaded();
  // Writes the catalogue at once. False when the file could not be written; the catalogue in memory keeps the change.
  static bool Save();
  static bool ReplaceData(std::shared_ptr<IllustratedSaveData> data);
  // Makes the next use read the file again.
  static void Reload();
  static void EnsureDataValid();
  static std::string ResolveUserId();
};

}  // namespace sprout
