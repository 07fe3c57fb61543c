#include <algorithm>
#include <span>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/CommandLine.h"
#include "support/LogCheck.h"

namespace {

// The framework takes the options it knows, and leaves in place those that it answers with its usage: a call for
// help, or one that looks like its own but is not.
bool FrameworkAnswers(std::string_view word) {
  for (const std::string_view help : {"--help", "-h", "-?", "/?"}) {
    if (word == help) return true;
  }
  const size_t dashes = word.find_first_not_of("-/");
  return dashes != std::string_view::npos && dashes <= 2 && word.substr(dashes).starts_with("gtest_");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Any other word left over would be ignored, and every test run.
  const std::span<char*> left(argv + 1, argv + argc);
  const auto unknown = std::ranges::find_if(left, [](const char* word) { return !FrameworkAnswers(word); });
  if (unknown != left.end()) {
    fmt::print(stderr, "unit_tests: unknown option \"{}\"; --help lists the options\n", *unknown);
    return sprout::ProgramOptions::BadUsage;
  }
  sprout::InstallLogCheck();
  return RUN_ALL_TESTS();
}
