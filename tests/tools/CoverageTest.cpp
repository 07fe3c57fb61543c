#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "support/Folders.h"
#include "support/Programs.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Stand-ins for the coverage build's steps: the build and the profile tools do nothing, and ctest lists the tests that
// it is asked to play from this build, keeps their names in `played.txt` and sums them up as ctest does, playing none.
// Like ctest, it marks a disabled test "(Disabled)" and leaves it out of the sum.
constexpr std::string_view FakeCtest = R"sh(#!/usr/bin/env bash
PATH=${PATH#*:}
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --test-dir) args+=(--test-dir "$REAL_BUILD"); shift ;;
    --timeout) shift ;;
    --output-on-failure) ;;
    *) args+=("$1") ;;
  esac
  shift
done
ctest -N "${args[@]}" | sed -nE 's/^ +Test +#[0-9]+: //p' >listed.txt
cat listed.txt >>"$PLAYED"
echo "100% tests passed, 0 tests failed out of $(grep -vc ' (Disabled)$' listed.txt)"
)sh";

constexpr std::string_view Disabled = " (Disabled)";

// The names of the tests that a listing gives, the mark of a disabled one taken off.
std::set<std::string> Names(std::istream&& listing) {
  std::set<std::string> names;
  for (std::string line; std::getline(listing, line);) {
    if (line.ends_with(Disabled)) line.resize(line.size() - Disabled.size());
    names.insert(line);
  }
  return names;
}

// The tests that ctest lists from this build whose names match `pattern`.
std::set<std::string> Listed(const fs::path& folder, const std::string& pattern) {
  const ProgramOutcome listing =
      RunInFolder(folder, fmt::format("{{ ctest --test-dir '{}' -N -R '{}' | sed -nE 's/^ +Test +#[0-9]+: //p'; }}",
                                      BuildFolder().string(), pattern));
  EXPECT_EQ(listing.Status, 0) << listing.Log;
  return Names(std::istringstream(listing.Output));
}

// tools/coverage plays every test of the road and scene files, those of a parameterised suite among them, and none of
// a suite whose name only ends like one of theirs; its report counts what it played. It runs from a copy of the parts
// of the tree that it reads, so that its build folder is the copy's.
TEST(CoverageTest, PlaysEveryTestOfTheRoadAndSceneFilesAndCountsThem) {
  const TemporaryFolder clone;
  const fs::path source = SourceFolder();
  fs::create_directories(clone.Path() / "tools");
  for (const char* file : {"coverage", "setup.sh", "packages.txt"})
    fs::copy(source / "tools" / file, clone.Path() / "tools" / file);
  fs::create_directories(clone.Path() / "tests");
  fs::copy(source / "tests" / "play", clone.Path() / "tests" / "play");

  const TemporaryFolder bin;
  for (const char* step : {"cmake", "llvm-profdata-19", "llvm-cov-19"})
    bin.Write(step, "#!/bin/sh\nexit 0\n");
  bin.Write("llvm-cxxfilt-19", "#!/bin/sh\nexec cat\n");
  bin.Write("ctest", std::string(FakeCtest));
  for (const fs::directory_entry& step : fs::directory_iterator(bin.Path()))
    fs::permissions(step.path(), fs::perms::owner_exec, fs::perm_options::add);

  const fs::path played = clone.Path() / "played.txt";
  const ProgramOutcome outcome =
      RunInFolder(clone.Path(), fmt::format("PATH='{}':\"$PATH\" REAL_BUILD='{}' PLAYED='{}' tools/coverage",
                                            bin.Path().string(), BuildFolder().string(), played.string()));
  ASSERT_EQ(outcome.Status, 0) << outcome.Output << outcome.Log;

  const std::set<std::string> tests = Names(std::ifstream(played));
  const std::set<std::string> road = Listed(clone.Path(), "MainRoadTest\\.");
  ASSERT_THAT(road, testing::Contains(HasSubstr("EachOpeningChoice/MainRoadTest.")));
  for (const std::string& pattern :
       {"MainRoadTest\\.", "^GalleryTest\\.", "^ConsoleTest\\.", "^IdleSoakTest\\.", "^WholeRoadTest\\."}) {
    const std::set<std::string> expected = Listed(clone.Path(), pattern);
    EXPECT_FALSE(expected.empty()) << pattern;
    for (const std::string& test : expected)
      EXPECT_TRUE(tests.contains(test)) << test << " was not played";
  }
  for (const std::string& test : tests)
    EXPECT_FALSE(test.starts_with("GMConsoleTest.")) << test;

  size_t disabled = 0;
  std::ifstream listing(played);
  for (std::string line; std::getline(listing, line);)
    disabled += line.ends_with(Disabled);
  ASSERT_EQ(disabled, 1) << "the whole road's test, which --whole plays";
  const size_t count = tests.size() - disabled;
  EXPECT_THAT(outcome.Output, HasSubstr(fmt::format("played {} tests", count)));
  EXPECT_THAT(Files::Read(clone.Path() / "build" / "coverage" / "never-run.txt").value_or(""),
              HasSubstr(fmt::format("the {} tests played", count)));
}

}  // namespace
}  // namespace sprout
