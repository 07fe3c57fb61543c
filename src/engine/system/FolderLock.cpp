/*
 * Claims a folder by holding an exclusive flock on a file named "lock" inside it. The constructor
 * makes the folder, checks it and takes the lock; the destructor closes the descriptor, which
 * gives the lock up.
 */
#include "engine/system/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/system/Files.h"

namespace sprout {
namespace {

[[noreturn]] void FailToWrite(const std::filesystem::path& folder, int cause) {
  throw std::runtime_error(fmt::format("the data folder {} cannot be written ({}); choose another with --data-dir",
                                       folder.string(), std::generic_category().message(cause)));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  try {
    Files::MakeFolders(folder);
  } catch (const FileError& error) {
    FailToWrite(folder, error.code().value());
  }
  // MakeFolders accepts an existing folder without testing its rights. X_OK is needed to reach
  // files inside it.
  if (access(folder.c_str(), W_OK | X_OK) != 0) FailToWrite(folder, errno);
  // A started program that inherited the descriptor would keep the lock after the game ended.
  _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (_descriptor < 0) FailToWrite(folder, errno);

  // A file system that has no locks at all is no reason to refuse to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  // The destructor does not run when the constructor throws.
  close(_descriptor);
  throw std::runtime_error(
      fmt::format("another copy of the game is already using the data folder {}", folder.string()));
}

FolderLock::~FolderLock() {
  close(_descriptor);
}

}  // namespace sprout
