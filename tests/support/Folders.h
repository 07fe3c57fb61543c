#pragma once

#include <filesystem>

namespace sprout {

// The top of the source tree, and the build folder that these tests were built in.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

// A new empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Writes a file below it, making folders as needed, and gives its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace sprout
