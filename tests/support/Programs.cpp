/*
 * Ties a program's streams to files in the folder and reads them back once it has ended.
 */
#include "support/Programs.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/system/Files.h"

namespace sprout {

ProgramOutcome RunInFolder(const std::filesystem::path& folder, std::string_view commandLine, std::string_view input) {
  std::ofstream(folder / "input", std::ios::binary) << input;
  // The redirections follow the cd, so their names are relative to the folder.
  const int status =
      std::system(fmt::format("cd '{}' && {} <input >output 2>log", folder.string(), commandLine).c_str());
  return {WEXITSTATUS(status), Files::Read(folder / "output").value_or(""), Files::Read(folder / "log").value_or("")};
}

}  // namespace sprout
