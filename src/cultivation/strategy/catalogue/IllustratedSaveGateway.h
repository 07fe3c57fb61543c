#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Files.h"

namespace sprout {

struct IllustratedSaveData;

// The way to the current user's plant catalogue. It loads the file of the device-local id on first use, and again
// when that id changes.
class IllustratedSaveGateway {
 public:
  // Never null.
  static std::shared_ptr<IllustratedSaveData> Data();
  static void EnsureLoaded();
  // The name under which the account keeps the catalogue's write while it is owed.
  static constexpr std::string_view CatalogueFile = "Illustrated";

  // Writes the catalogue at once, and answers whether the new content is in place. The catalogue in memory keeps the
  // change either way: a write that failed, or whose folder could not be flushed after it, is told to the player and
  // made again at the next write point (a pause, a quit, a ForceSave, Account::WriteBeside).
  static bool Save();
  static bool ReplaceData(std::shared_ptr<IllustratedSaveData> data);
  // Writes the catalogue as it stands, and says how far it got.
  static WriteOutcome Write();
  // Makes the next use read the file again.
  static void Reload();
  static void EnsureDataValid();
  static std::string ResolveUserId();
};

}  // namespace sprout
