/*
 * Finds at run time the folder of the running program and the source folder that a build's CMake
 * cache records.
 */
#include "playtest/BuildFolders.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace sprout {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path SourceFolderOfBuild(const std::filesystem::path& buildFolder) {
  constexpr std::string_view Entry = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  const std::filesystem::path cache = buildFolder / "CMakeCache.txt";
  std::ifstream lines(cache);
  // A cache that cannot be opened gives no lines and so ends in the same exception.
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(Entry)) return line.substr(Entry.size());
  }
  throw std::runtime_error(cache.string() + " names no source folder");
}

}  // namespace sprout
