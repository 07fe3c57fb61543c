/*
 * Draws repeatedly from the shared generator and from separately seeded streams to check ranges,
 * replay and spread.
 */
#include <climits>
#include <set>

#include "engine/system/Random.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using RandomTest = EngineTest;
using testing::ElementsAre;

std::set<int> Drawn(int min, int max) {
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw)
    drawn.insert(Random::Range(min, max));
  return drawn;
}

TEST_F(RandomTest, IntegerRangesExcludeTheirSecondEnd) {
  EXPECT_THAT(Drawn(-1, 2), ElementsAre(-1, 0, 1));
  EXPECT_THAT(Drawn(4, 4), ElementsAre(4));
  // The first end is included and the second is not, even when the range runs downwards. Equal
  // ends give that one number.
  EXPECT_THAT(Drawn(2, 0), ElementsAre(1, 2));
  // The width of this range does not fit into an int.
  EXPECT_EQ(Drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST_F(RandomTest, ASeedReplaysWhateverIdentifiersAndForksAreTakenBetween) {
  Random::Seed(7);
  const float value = Random::Value();
  const std::string guid = Random::Guid();
  Random::Seed(7);
  EXPECT_EQ(Random::Guid(), guid);
  Random::Fork();
  // Neither the identifier nor the fork has used up a number of the seeded sequence.
  EXPECT_EQ(Random::Value(), value);
  EXPECT_NE(Random::Guid(), guid);
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(RandomTest, TheFirstValuesOfNeighbouringSeedsSpreadEvenly) {
  std::array<int, 10> buckets{};
  // 10,000 seeds over ten buckets make about 1,000 each; the upper end of 9.999 keeps the index
  // below 10.
  for (int seed = 0; seed < 10'000; ++seed)
    ++buckets.at(size_t(RandomStream(seed).Range(0.0f, 9.999f)));
  for (const int count : buckets)
    EXPECT_NEAR(count, 1000, 120);
}

}  // namespace
}  // namespace sprout
