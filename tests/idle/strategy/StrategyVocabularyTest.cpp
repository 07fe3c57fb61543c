/*
 * Tests two helpers behind the strategies: seed mixing with the random streams built on it, and
 * the texts for each strategy type. The expected seeds are exact, because stable picks such as the
 * choice of protocol come from the same function and would change with it.
 */
#include <climits>

#include <gtest/gtest.h>

#include "idle/strategy/PlantV3StrategyRandomUtility.h"
#include "idle/strategy/PlantV3StrategyTextUtility.h"

namespace sprout {
namespace {

using namespace PlantV3StrategyRandomUtility;

// Salts are read as UTF-16 units, not as bytes. U+1D11E gives 55348 and 56606: 42 * 31 + 55348 =
// 56650, then * 31 + 56606 = 1812756, then * 31 + 1 = 56195437.
TEST(StrategyRandomTest, MixesSeedsInThirtyTwoBitsOverUtf16Units) {
  struct Case {
    int BaseSeed;
    const char* Salt;
    int Extra;
    int Expected;
  };
  // Worked out by hand from the rule: h = h * 31 + unit for each UTF-16 unit, then h * 31 + extra, wrapping.
  const Case cases[] = {
      {0, "", 0, 1023063424},
      {1, "plant-v3-strategy", 0, 1023063424},
      {12345, "ProtocolSelect", 0, 554911571},
      {-7, "NaturalPlan-Left-Right-2", 99, 860205772},
      {INT_MAX, "看卡", -5, 2117565274},
      // A character outside the basic plane counts as its two surrogates.
      {42, "\U0001D11E", 1, 56195437},
      // The smallest value has no positive counterpart, so it becomes the largest.
      {1, "a", 2147479680, INT_MAX},
  };
  // In the last case 1 * 31 + 97 = 128, and 128 * 31 + 2147479680 is exactly 2^31, which wraps to
  // INT_MIN.
  for (const Case& item : cases) {
    EXPECT_EQ(CombineSeed(item.BaseSeed, item.Salt, item.Extra), item.Expected) << item.BaseSeed << " " << item.Salt;
  }
}

TEST(StrategyRandomTest, StableIndexIsTheSeedModuloAndZeroWithoutChoices) {
  EXPECT_EQ(ResolveStableIndex(12345, "ProtocolSelect", 3), 554911571 % 3);
  // Without choices 0 is no valid index either, so a caller must check for an empty list itself.
  EXPECT_EQ(ResolveStableIndex(12345, "ProtocolSelect", 0), 0);
  EXPECT_EQ(ResolveStableIndex(12345, "ProtocolSelect", -4), 0);
}

TEST(StrategyRandomTest, TheSameSeedGivesTheSameSequenceAndNeighboursDiffer) {
  RandomStream first = CreateRandom(7, "NaturalPlan-None-None-0", 3);
  RandomStream again = CreateRandom(7, "NaturalPlan-None-None-0", 3);
  RandomStream neighbour = CreateRandom(7, "NaturalPlan-None-None-0", 4);
  int differences = 0;
  for (int draw = 0; draw < 20; ++draw) {
    const int value = first.Range(1, 14);
    EXPECT_EQ(value, again.Range(1, 14));
    // Each stream draws once per round to stay in step; a few equal values by chance are accepted.
    differences += value != neighbour.Range(1, 14);
  }
  EXPECT_GT(differences, 10);
}

TEST(StrategyTextTest, EachTypeHasItsTextsAndAnUnknownOneReadsAsSmart) {
  using namespace PlantV3StrategyTextUtility;
  EXPECT_EQ(GetNaturalLabel(NaturalStrategyType::BlindEqual), "直觉选平");
  EXPECT_EQ(GetNaturalDescription(NaturalStrategyType::SeenBest),
            "固定先看左侧一次，再从左大 / 相等 / 右大里选收益更高的结果。");
  EXPECT_EQ(GetPrecisionLabel(PrecisionStrategyType::Reckless), "极限抽卡");
  // The 15 is also the total from which the decider's Conservative type stands, so text and rule
  // must change together.
  EXPECT_EQ(GetPrecisionDescription(PrecisionStrategyType::Conservative), "15 点及以上就停手，优先降低超限率。");
  EXPECT_EQ(GetExtremeLabel(ExtremeStrategyType::Cashout5), "打满到底");
  EXPECT_EQ(GetExtremeDescription(ExtremeStrategyType::Cashout3), "达到 3 连后优先提前结算。");

  EXPECT_EQ(GetNaturalLabel(NaturalStrategyType(9)), GetNaturalLabel(NaturalStrategyType::Smart));
  EXPECT_EQ(GetPrecisionDescription(PrecisionStrategyType(-1)), "动态比较继续抽卡与立即停手的收益，再做最优选择。");
  EXPECT_EQ(GetExtremeLabel(ExtremeStrategyType(7)), "智能最优");
  EXPECT_EQ(GetExtremeDescription(ExtremeStrategyType(7)), "持续比较猜大与猜小的期望收益，不主动提前收手。");
}

}  // namespace
}  // namespace sprout
