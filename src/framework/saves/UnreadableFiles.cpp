/*
 * Moves refused files aside and remembers those that would not move, so that a later check tries
 * again before it answers.
 */
#include "framework/saves/UnreadableFiles.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace sprout {

bool UnreadableFiles::SetAside(const std::filesystem::path& path) const {
  try {
    // A file that no longer exists counts as moved, so its path stops blocking at the next check.
    if (Files::Exists(path)) Log::Info("{} The unreadable file is kept as {}", _owner, Files::SetAside(path).string());
    return true;
  } catch (const FileError& error) {
    Log::Error("{} Could not set aside {}\n{}", _owner, path.string(), error.what());
    return false;
  }
}

void UnreadableFiles::Refuse(const std::filesystem::path& path) {
  if (SetAside(path)) {
    _paths.erase(path);
  } else {
    _paths.insert(path);
  }
}

bool UnreadableFiles::IsInTheWay(const std::filesystem::path& path) {
  if (!_paths.contains(path)) return false;
  if (!SetAside(path)) return true;
  _paths.erase(path);
  return false;
}

}  // namespace sprout
