/*
 * Checks how the playback controller turns stat frames into batches, without a screen. Frames are
 * rounded and summed by stat, each sum is split into as many parts as the level calls for, some
 * rises get a dip in front, and the batches are shuffled with the empty ones left out. The static
 * steps are tested with fixed tables; the random ones are run many times and checked for what must
 * hold in any order.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "cultivation/screens/strategy/playback/PlantAnimPlaybackController.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using Controller = PlantAnimPlaybackController;
using testing::ElementsAre;

PlantDeltaFrame Frame(int attr, float from, float to, float roll = 0.5f) {
  PlantDeltaFrame frame;
  frame.AttrIndex = attr;
  frame.OldValue = from;
  frame.NewValue = to;
  frame.Roll01 = roll;
  return frame;
}

// Building batches needs no panel, so none is given. The last argument is the level up to which no
// dips are made.
std::shared_ptr<Controller> Make(int noiseBelow = 2) {
  return std::make_shared<Controller>(nullptr, 0.12f, 0.1f, 9, noiseBelow);
}

// Every change of the batches, by stat, in the order played.
std::map<int, std::vector<int>> ByStat(const std::vector<Controller::VisualBatch>& batches) {
  // A dip and the rise after it are separate entries, so a noisy stat shows twice as many changes
  // as a plain one.
  std::map<int, std::vector<int>> changes;
  for (const auto& batch : batches) {
    for (const auto& delta : batch.Deltas)
      changes[delta.AttrIndex].push_back(delta.Delta);
  }
  return changes;
}

TEST(PlaybackBatchesTest, TheNumberOfBatchesGrowsWithTheLevel) {
  // The level's share of the maximum decides: of 10, up to 2 gives one batch, 3 to 5 two, 6 and 7
  // three, 8 and above four. Levels outside the range act like its ends, and a maximum of 0 or
  // below gives the same counts as 10.
  for (const auto& [level, max, segments] : {std::tuple(-3, 10, 1),
                                             {0, 10, 1},
                                             {1, 10, 1},
                                             {2, 10, 1},
                                             {3, 10, 2},
                                             {5, 10, 2},
                                             {6, 10, 3},
                                             {7, 10, 3},
                                             {8, 10, 4},
                                             {10, 10, 4},
                                             {12, 10, 4},
                                             {5, 0, 2},
                                             {8, -4, 4},
                                             {1, 1, 4},
                                             {2, 5, 2}}) {
    EXPECT_EQ(Controller::CalculateSegments(level, max), segments) << level << " of " << max;
  }
}

TEST(PlaybackBatchesTest, AChangeIsSplitByRisingWeights) {
  // Two parts weigh 0.3 and 0.7, four weigh 0.1 to 0.4. So 7 in four is 0.7, 1.4, 2.1 and 2.8,
  // rounded to 1, 1, 2 and 3. In each row the parts add up to the total again, and a fall mirrors
  // a rise.
  for (const auto& [total, segments, parts] : {
           std::tuple(10, 2, std::vector<int>{3, 7}),
           {7, 4, {1, 1, 2, 3}},
           // 0.5 rounds to the even 0.
           {5, 4, {0, 1, 2, 2}},
           {-7, 4, {-1, -1, -2, -3}},
           {4, 1, {4}},
           {1, 3, {0, 0, 1}},
           // A tenth of 25 is 2.5 in single precision, and so 2; worked in double precision it is a shade over, and 3.
           {25, 4, {2, 5, 8, 10}},
       }) {
    EXPECT_EQ(Controller::SplitDelta(total, segments), parts) << total << " in " << segments;
  }
}

TEST(PlaybackBatchesTest, EachFrameIsRoundedBeforeTheSum) {
  const auto stats = Controller::SumFrames(
      {Frame(3, 10, 10.5f, 0.2f), Frame(1, 0, 2.5f), Frame(3, 10.5f, 11, 0.4f), Frame(1, 2.5f, 4.6f)});
  ASSERT_EQ(stats.size(), 2u);
  // In the order in which each stat first comes.
  EXPECT_EQ(stats[0].AttrIndex, 3);
  // Each half rounds to the even 0 before adding, though the stat rose by 1 in all.
  EXPECT_EQ(stats[0].TotalDelta, 0);
  // Rolls are summed beside their count, which leaves the mean to be taken later: 0.6 over 2 is
  // 0.3.
  EXPECT_FLOAT_EQ(stats[0].RollSum, 0.6f);
  EXPECT_EQ(stats[0].Count, 2);
  EXPECT_EQ(stats[1].TotalDelta, 2 + 2);

  // Level 10 of 10 would make four batches, but a total of 0 has no part to put in them.
  const auto batches = Make()->RebuildBatchesWithNoise({Frame(3, 10, 10.5f), Frame(3, 10.5f, 11)}, 10, 10);
  EXPECT_TRUE(batches.empty()) << "two halves make nothing to show";
}

TEST(PlaybackBatchesTest, TheNoiseChanceFallsWithTheLevelAndTheRolls) {
  // At level 3 the rolls 0.5 and 0.9 give the same 0.2, so a better roll stops helping at some
  // point. At level 7 a middling roll is enough for no dips at all.
  for (const auto& [roll, level, chance] :
       {std::tuple(0.2f, 3, 0.5f), {0.5f, 3, 0.2f}, {0.9f, 3, 0.2f}, {0.5f, 7, 0.0f}, {0.0f, 1, 0.8f}}) {
    EXPECT_NEAR(Controller::NoiseChance(roll, level), chance, 1e-6f) << roll << " at " << level;
  }
}

TEST(PlaybackBatchesTest, ABatchWhoseChangesCancelReportsTheFirstLargest) {
  // The sum is reported unless it is 0, which would look like no change. Then the change of
  // largest size stands in, and between 4 and -4 the earlier one wins.
  EXPECT_EQ(Controller::CalculateBatchFeedbackDelta({{{0, 4, false}, {1, -4, false}}}), 4);
  // Here the sum is not 0, so the dip simply counts in: -2 + 12 + 3 is 13.
  EXPECT_EQ(Controller::CalculateBatchFeedbackDelta({{{0, -2, true}, {0, 12, false}, {2, 3, false}}}), 13);
  EXPECT_EQ(Controller::CalculateBatchFeedbackDelta({{{0, 1, false}, {1, -3, false}, {2, 2, false}}}), -3);
  EXPECT_EQ(Controller::CalculateBatchFeedbackDelta({}), 0);
}

class PlaybackNoiseTest : public EngineTest {};

TEST_F(PlaybackNoiseTest, ANoisyRiseDipsFirstAndAFallNeverDoes) {
  int noisy = 0;
  int plain = 0;
  // Noise and order are random, so one run proves little; the repeats show both outcomes and check
  // the rules in each.
  for (int run = 0; run < 200; ++run) {
    // Level 1 of 1 gives four batches; a rise of 100 is cut into 10, 20, 30 and 40, each noisy or none of them.
    const auto batches =
        Make(0)->RebuildBatchesWithNoise({Frame(0, 0, 100, 0.0f), Frame(4, 50, 43, 0.0f), Frame(2, 0, 2, 0.0f)}, 1, 1);
    ASSERT_EQ(batches.size(), 4u);
    std::map<int, std::vector<int>> changes = ByStat(batches);
    EXPECT_THAT(changes[4], testing::UnorderedElementsAre(-1, -1, -2, -3)) << "a fall";
    // 2 is cut into 0, 0, 1 and 1.
    EXPECT_THAT(changes[2], ElementsAre(1, 1)) << "a part below 3 never dips";
    std::vector<int> rise = changes[0];
    // Four entries mean that no part got a dip. Otherwise there must be eight, a dip and a rise
    // for each part, because the draw is made once for the whole stat.
    if (rise.size() == 4) {
      ++plain;
      std::ranges::sort(rise);
      EXPECT_THAT(rise, ElementsAre(10, 20, 30, 40));
      continue;
    }
    ++noisy;
    ASSERT_EQ(rise.size(), 8u);
    for (const auto& batch : batches) {
      std::vector<Controller::VisualDelta> mine;
      std::ranges::copy_if(batch.Deltas, std::back_inserter(mine), [](const auto& d) { return d.AttrIndex == 0; });
      ASSERT_EQ(mine.size(), 2u);
      EXPECT_TRUE(mine[0].IsNoise);
      EXPECT_FALSE(mine[1].IsNoise);
      // The rise makes up for its dip, so the two together give the planned part: -2 and +12 are
      // the 10.
      const int part = mine[0].Delta + mine[1].Delta;
      // The dips fit 15 percent of the part, halves rounded to even: 1.5 gives 2, 3 gives 3, 4.5
      // gives 4 and 6 gives 6.
      const std::map<int, int> dips = {{10, -2}, {20, -3}, {30, -4}, {40, -6}};
      ASSERT_TRUE(dips.contains(part)) << part;
      EXPECT_EQ(mine[0].Delta, dips.at(part));
    }
  }
  // A chance of 0.8 at level 1 with rolls of 0.
  EXPECT_GT(noisy, 120);
  // Of 200 runs about 160 should be noisy and 40 plain; both bounds lie far enough off that chance
  // hardly reaches them.
  EXPECT_GT(plain, 10);
}

TEST_F(PlaybackNoiseTest, LowLevelsAndGoodRollsNeverDip) {
  for (int run = 0; run < 50; ++run) {
    // Levels 0 and 2 are kept from dipping by the threshold of 2, whatever the roll. The other two
    // are above it, and there the level and the roll bring the chance down to nothing.
    for (const auto& [level, roll] : {std::pair(0, 0.0f), {2, 0.0f}, {7, 0.5f}, {10, 0.9f}}) {
      for (const auto& [attr, deltas] : ByStat(Make()->RebuildBatchesWithNoise({Frame(1, 0, 90, roll)}, level, 10))) {
        // Asking for more than 0 rules out dips and also parts of 0 that should have been left
        // out.
        EXPECT_TRUE(std::ranges::all_of(deltas, [](int d) { return d > 0; })) << level;
      }
    }
  }
}

TEST_F(PlaybackNoiseTest, TheShuffleKeepsEveryChangeAndDropsEmptyBatches) {
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 40; ++run) {
    // Level 10 of 10 cuts 5 into 0, 1, 2 and 2: the empty first batch goes.
    const auto batches = Make()->RebuildBatchesWithNoise({Frame(2, 0, 5), Frame(3, 9, 2)}, 10, 10);
    ASSERT_EQ(batches.size(), 4u) << "the fall of 7 fills all four";
    std::vector<int> firsts;
    for (const auto& batch : batches)
      firsts.push_back(batch.Deltas.front().Delta);
    // Only the first change of each batch is noted. Different orders can look alike this way, so
    // the set may hold fewer orders than were really played.
    orders.insert(firsts);
    std::map<int, std::vector<int>> changes = ByStat(batches);
    std::ranges::sort(changes[2]);
    std::ranges::sort(changes[3]);
    // The part of 0 is gone from the batch it shared with the fall, which leaves three entries for
    // this stat. All of them are below 3, so none could dip.
    EXPECT_THAT(changes[2], ElementsAre(1, 2, 2));
    EXPECT_THAT(changes[3], ElementsAre(-3, -2, -1, -1));
  }
  EXPECT_GT(orders.size(), 3u) << "the batches come in changing orders";
}

}  // namespace
}  // namespace sprout
