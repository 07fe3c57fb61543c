/*
 * Checks guide table names, one test admitting a single table and the other splitting a name into
 * prefix, colour and guide.
 */
#include "story/intro/InitStoryFlowKeys.h"

#include <algorithm>
#include <array>

namespace sprout::InitStoryFlowKeys {
namespace {

constexpr std::array<std::string_view, 3> Colours{"Green", "Blue", "Red"};
// Must keep to the guide names of the header's macro: one added only there would not be
// recognised.
constexpr std::array<std::string_view, 10> GuideNames{
    "SeedEntry",     "SeedSpin",       "SeedCultivate",  "Stage1Console",  "Stage2Console",
    "Stage3Console", "Stage1Protocol", "Stage2Protocol", "Stage3Protocol", "FinalSubmit",
};
constexpr std::string_view Prefix = "InitStory_";

}  // namespace

bool IsActiveGuideTable(std::string_view guideTable) {
  return guideTable == GuideGreenSeedEntry;
}

bool IsInitStoryGuideTable(std::string_view guideTable) {
  if (!guideTable.starts_with(Prefix)) return false;
  const std::string_view rest = guideTable.substr(Prefix.size());
  return std::ranges::any_of(Colours, [rest](std::string_view colour) {
    // The length test keeps the index in range: "InitStory_Blue" leaves "Blue", whose size 4 is
    // not above 4, and is refused. "InitStory_Blue_SeedSpin" leaves "SeedSpin", which is found.
    if (!rest.starts_with(colour) || rest.size() <= colour.size() || rest[colour.size()] != '_') return false;
    return std::ranges::find(GuideNames, rest.substr(colour.size() + 1)) != GuideNames.end();
  });
}

}  // namespace sprout::InitStoryFlowKeys
