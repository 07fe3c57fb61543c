/*
 * Checks the include directives of the source tree as plain text. A regular expression runs over
 * the lines of the files below a folder, and matches come back as strings that name the file. The
 * tests expect the list of forbidden includes to be empty, so a failure prints the offenders.
 */
#include <fstream>
#include <regex>

#include "support/Folders.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// Below has to name the layer itself too, since includes within the same folder are looked up
// there as well.
struct Layer {
  std::string_view Folder;
  // The folders of src/ that its includes may name.
  std::vector<std::string_view> Below;
};

// Every include of the sources below src/`folder`, as "file: include".
std::vector<std::string> IncludesOf(std::string_view folder, const std::regex& wanted) {
  std::vector<std::string> found;
  const fs::path root = SourceFolder() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      // The first capture group is what gets reported, so a pattern passed in needs one around the
      // path.
      if (std::regex_search(line, match, wanted)) {
        found.push_back(fs::relative(entry.path(), root).string() + ": " + match[1].str());
      }
    }
  }
  return found;
}

// The same in every folder of src/ but those given.
std::vector<std::string> IncludesOutside(std::initializer_list<std::string_view> allowed, const std::regex& wanted) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(SourceFolder() / "src")) {
    const std::string folder = entry.path().filename().string();
    if (!entry.is_directory() || std::ranges::find(allowed, folder) != allowed.end()) continue;
    for (std::string& include : IncludesOf(folder, wanted))
      found.push_back(std::move(include));
  }
  return found;
}

TEST(LayersTest, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
  const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+/[^"]*)")re");
  for (const Layer& layer : {Layer{"engine", {"engine"}}, Layer{"framework", {"engine", "framework"}},
                             Layer{"ui", {"engine", "framework", "ui"}}}) {
    std::vector<std::string> upward;
    for (const std::string& found : IncludesOf(layer.Folder, include)) {
      // The include is what follows the last space: "ui/A.cpp: engine/B.h" gives "engine/B.h", and
      // the part before its first slash is the folder "engine".
      const std::string_view path = std::string_view(found).substr(found.rfind(' ') + 1);
      const std::string_view folder = path.substr(0, path.find('/'));
      if (std::ranges::find(layer.Below, folder) == layer.Below.end()) upward.push_back(found);
    }
    EXPECT_THAT(upward, testing::IsEmpty()) << layer.Folder << "/ reaches above itself";
  }
}

TEST(LayersTest, OnlyTheEngineIncludesTheSystemLibraries) {
  // The names are prefixes, so `SDL` covers whatever header or folder begins with it.
  const std::regex library(R"(^\s*#\s*include\s+<((SDL|GLES|EGL|AL/|freetype/|ft2build|curl/)[^>]*)>)");
  EXPECT_THAT(IncludesOutside({"engine"}, library), testing::IsEmpty());
}

TEST(LayersTest, OnlyTheAppIncludesTheDeveloperTools) {
  const std::regex devtools(R"re(^\s*#\s*include\s+"(devtools/[^"]*)")re");
  EXPECT_THAT(IncludesOutside({"app", "devtools"}, devtools), testing::IsEmpty());
}

}  // namespace
}  // namespace sprout
