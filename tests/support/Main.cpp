#include <algorithm>
#include <span>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/CommandLine.h"
#include "support/LogCheck.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The framework has taken the options it knows, and answers --help with its usage. Any other word left over would be
  // ignored, and every test run.
  const std::span<char*> left(argv + 1, argv + argc);
  const auto unknown = std::ranges::find_if(left, [](std::string_view word) { return word != "--help"; });
  if (unknown != left.end()) {
    fmt::print(stderr, "unit_tests: unknown option \"{}\"; --help lists the options\n", *unknown);
    return sprout::ProgramOptions::BadUsage;
  }
  sprout::InstallLogCheck();
  return RUN_ALL_TESTS();
}
