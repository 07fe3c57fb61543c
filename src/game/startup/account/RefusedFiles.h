#pragma once

#include <map>
#include <string>
#include <vector>

namespace sprout {

// The files of a save that a load could not use. Each may be all that is left of the player's progress, or may be
// readable another time, so it is moved to a new name before anything is written in its place.
class RefusedFiles {
 public:
  // `mainPath` stands for the save; `path` is that file or one of its side files.
  void Add(const std::string& mainPath, std::string path) { _paths[mainPath].push_back(std::move(path)); }
  // Whether all are out of the way now, so that the save may be written. A failure is logged.
  bool SetAside(const std::string& mainPath);
  bool SetAsideAll();

 private:
  std::map<std::string, std::vector<std::string>> _paths;
};

}  // namespace sprout
