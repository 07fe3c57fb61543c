#include <gmock/gmock.h>

#include "support/Folders.h"
#include "support/Programs.h"

namespace sprout {
namespace {

using testing::HasSubstr;

// Every program that the build makes and every script of tools/ answers --help with its usage and status 0, and names
// an option that it does not know, with status 2, before it does anything else.
TEST(ProgramOptionsTest, HelpGivesTheUsageAndAnUnknownOptionIsNamed) {
  const std::filesystem::path built = BuildFolder();
  const std::filesystem::path tools = SourceFolder() / "tools";
  const std::pair<std::filesystem::path, std::string_view> programs[] = {
      {built / "sproutlab", "--data-dir DIR"},
      {built / "playtest", "--seed N"},
      {built / "monkey", "--from fresh|NAME=DIR"},
      {built / "bake", "CONTENT_FOLDER OUTPUT_FOLDER CACHE_FOLDER"},
      {built / "stub-server", "--untrusted"},
      {built / "bench", "--benchmark_filter"},
      {built / "fuzz_Json", "INPUT"},
      {built / "unit_tests", "--gtest_filter"},
      {tools / "build-times", "usage: tools/build-times [--changed FILE] [--skip-check]"},
      {tools / "coverage", "usage: tools/coverage [--whole]"},
      {tools / "shots", "usage: tools/shots"},
      {SourceFolder() / "check", "usage: ./check [--format]"},
  };
  const TemporaryFolder folder;
  for (const auto& [program, usage] : programs) {
    const ProgramOutcome help = RunInFolder(folder.Path(), fmt::format("'{}' --help", program.string()));
    EXPECT_EQ(help.Status, 0) << program << '\n' << help.Log;
    EXPECT_THAT(help.Output, HasSubstr(usage)) << program;
    const ProgramOutcome unknown = RunInFolder(folder.Path(), fmt::format("'{}' --no-such-option", program.string()));
    EXPECT_EQ(unknown.Status, 2) << program << '\n' << unknown.Output;
    EXPECT_THAT(unknown.Log, HasSubstr("--no-such-option")) << program;
  }
}

// What a program takes by place is no way past an option that it does not know.
TEST(ProgramOptionsTest, AnUnknownOptionIsNamedBeforeAMissingValue) {
  const TemporaryFolder folder;
  for (const std::string_view program : {"bake", "bake content", "fuzz_Json"}) {
    const ProgramOutcome outcome =
        RunInFolder(folder.Path(), fmt::format("'{}'/{} --no-such-option", BuildFolder().string(), program));
    EXPECT_EQ(outcome.Status, 2) << program;
    EXPECT_THAT(outcome.Log, HasSubstr("--no-such-option")) << program;
  }
}

// The test framework takes the options it knows; whatever else is left would run every test with nothing said.
TEST(ProgramOptionsTest, TheTestsNameAWordThatTheFrameworkLeaves) {
  const TemporaryFolder folder;
  for (const std::string_view word : {"--gtest_no_such_flag", "--gtest_filter", "-h", "stray"}) {
    const ProgramOutcome outcome =
        RunInFolder(folder.Path(), fmt::format("'{}'/unit_tests {}", BuildFolder().string(), word));
    EXPECT_EQ(outcome.Status, 2) << word;
    EXPECT_THAT(outcome.Log, HasSubstr(fmt::format("unknown option \"{}\"", word))) << word;
  }
}

}  // namespace
}  // namespace sprout
