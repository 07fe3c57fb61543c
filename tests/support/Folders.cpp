/*
 * Finds the build and source folders from the place of the running program, and keeps temporary
 * folders for as long as their objects live.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

#include "playtest/BuildFolders.h"

namespace sprout {

std::filesystem::path SourceFolder() {
  // Worked out on the first call and kept.
  static const std::filesystem::path folder = SourceFolderOfBuild(BuildFolder());
  return folder;
}

std::filesystem::path BuildFolder() {
  return ProgramFolder();
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "sproutlab-test-XXXXXX";
  // mkdtemp writes the real name over the X's, so the string must be writable and is the path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all does not throw, which in a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  const std::filesystem::path path = _path / name;
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // when its path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace sprout
