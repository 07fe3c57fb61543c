#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace sprout {

// The files of one kind that could not be read and could not yet be moved aside. Each may hold all that is left of
// what the player had, so nothing is written where it lies until it has been moved to a name of its own.
class UnreadableFiles {
 public:
  // `owner` begins the log lines, as "[IllustratedMessagePackStorage]".
  explicit UnreadableFiles(std::string owner) : _owner(std::move(owner)) {}

  // Moves the file aside now, or remembers that it is still in the way.
  void Refuse(const std::filesystem::path& path);
  // Whether a refused file is still where it was; tries to move it once more first.
  bool IsInTheWay(const std::filesystem::path& path);
  // The file is gone, for instance deleted.
  void Forget(const std::filesystem::path& path) { _paths.erase(path); }

 private:
  // False while the file is still in the way. A failure is logged.
  bool SetAside(const std::filesystem::path& path) const;

  std::string _owner;
  std::set<std::filesystem::path> _paths;
};

}  // namespace sprout
