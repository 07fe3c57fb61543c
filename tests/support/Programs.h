#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sprout {

// How a program ended, and what it wrote to its standard output and its standard error.
struct ProgramOutcome {
  int Status = 0;
  std::string Output;
  std::string Log;
};

// Runs a shell command line in `folder`, with `input` on its standard input. The folder keeps the files "input",
// "output" and "log".
ProgramOutcome RunInFolder(const std::filesystem::path& folder, std::string_view commandLine,
                           std::string_view input = {});

}  // namespace sprout
