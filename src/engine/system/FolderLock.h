#pragma once

#include <filesystem>

namespace sprout {

// Makes a folder this program's alone for as long as it lives. The system lets go if the program dies.
class FolderLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error, with a message for the player, when it cannot be written
  // or another copy of the game has it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace sprout
