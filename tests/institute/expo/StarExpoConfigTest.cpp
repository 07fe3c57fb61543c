/*
 * Checks the rules that expo settings and saved institute data apply to odd or absent input: ranks
 * without a configured tier, levels between two rules, tickets for an edition already held, and
 * scales or scores that are not usable. The config objects are built with their defaults, so the
 * expected numbers are the built-in ones.
 */
#include "institute/expo/StarExpoConfig.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using StarExpoConfigTest = EngineTest;
using enum EResearchRank;

TEST_F(StarExpoConfigTest, RanksFindTheirTierAndFallBackToTheBuiltInOne) {
  StarExpoConfig config;
  EXPECT_EQ(config.GetExpoTypeDisplay(Gold).displayName, "星穗博览会");
  EXPECT_EQ(config.GetExpoTypeDisplay(Diamond).displayName, "星穗博览会");
  EXPECT_EQ(config.GetExpoTypeDisplay(Super).displayName, "星冠博览会");
  EXPECT_EQ(config.GetExpoResultStoryTable(EResearchRank(9)), "expo_first_end");

  // With the list emptied, the values below can come only from the built-in tiers.
  config.ExpoTierValueDefines.clear();
  const ExpoTierValueDefine king = config.GetExpoTierValue(King);
  EXPECT_EQ(king.typeKey, "starcrown");
  EXPECT_EQ(king.roundsPerExpo, 20);
  EXPECT_FLOAT_EQ(king.GetPaidFanAwardRate(2), 0.3f);
  // Award index 2 pays 0.3 for King but 0 for Gold, and a negative index gives 0 as well.
  EXPECT_EQ(config.GetExpoTierValue(Gold).GetPaidFanAwardRate(2), 0);
  EXPECT_EQ(config.GetExpoTierValue(Gold).GetPaidFanAwardRate(-1), 0);
}

TEST_F(StarExpoConfigTest, HybridChanceFollowsTheHighestRuleReached) {
  const ResearchInstituteConfig config;
  // Level 2 reaches no rule and gets 0, while 7 and 30 each take the chance of the highest rule at
  // or below them.
  for (const auto [level, chance] : {std::pair{2, 0.0f}, std::pair{3, 0.1f}, std::pair{7, 0.3f}, std::pair{30, 0.5f}}) {
    EXPECT_FLOAT_EQ(config.GetHybridProbability01(level), chance) << level;
  }
}

TEST_F(StarExpoConfigTest, EditionsFollowTheHighestRecordAndStaleTicketsAreRefused) {
  LoadAccount();
  ResearchInstituteData data;
  EXPECT_EQ(data.GetNextExpoEdition(), 1);
  // The ticket is stamped with the next edition, which is 1 while the history is empty.
  data.CachePendingExpoTicket(6000, "6000 金币", Silver, 99);
  EXPECT_EQ(data.PendingExpoEdition, 1);
  EXPECT_TRUE(data.HasValidPendingExpoTicketSnapshot());

  auto record = std::make_shared<ExpoHistoryRecord>();
  // The record takes edition 1 before it joins the history. The next edition is then 2, so the
  // ticket stamped 1 no longer matches and is refused.
  data.EnsureExpoRecordEdition(*record);
  data.ExpoHistoryList.push_back(record);
  EXPECT_EQ(data.GetNextExpoEdition(), 2);
  EXPECT_FALSE(data.HasValidPendingExpoTicketSnapshot());
  EXPECT_TRUE(data.HasCompletedAnyExpoBefore(2));
  // The record was never given a rank, so the ticket's Silver does not count as a completed Silver
  // expo.
  EXPECT_FALSE(data.HasCompletedExpoAtRankBefore(Silver, 2));

  // A cycle of 0 days is raised to 1, and clearing the prepare story below lifts a spent countdown
  // back to 1 in the same way.
  data.StartExpoCycle(Gold, 0);
  EXPECT_EQ(data.DaysToExpo, 1);
  EXPECT_EQ(data.GetExpoCycleRankSnapshot(), Gold);
  data.DaysToExpo = 0;
  data.ClearPendingExpoPrepareStory();
  EXPECT_EQ(data.DaysToExpo, 1);
}

TEST_F(StarExpoConfigTest, TheCyclesPlantKeepsPositiveScalesAndTotalsItsStatsWhenNoScoreIsGiven) {
  CycleBestPlantData plant;
  const PlantBaseData stats{.Appearance = 40.5f, .Taste = 30, .Quality = 20.9f, .Storage = 10, .Nutrition = 5.2f};
  // The 0 and the -2 are scales that are not positive, so both are stored as 1, while 1.3 and 0.8
  // are kept.
  plant.UpdateData(2, 0.6f, "星穗番茄", stats, nullptr, 0, -2, 1.3f, 0.8f, 412);
  EXPECT_EQ(plant.cropId, 2);
  EXPECT_EQ(plant.finalName, "星穗番茄");
  EXPECT_EQ(plant.scale, 1);
  EXPECT_EQ(plant.trunkScale, 1);
  EXPECT_FLOAT_EQ(plant.leafScale, 1.3f);
  EXPECT_FLOAT_EQ(plant.flowerFruitScale, 0.8f);
  EXPECT_EQ(plant.totalScore, 412);
  // Zero is a real score and is stored. Only a negative one asks for the total of the stats.
  plant.UpdateScore(0);
  EXPECT_EQ(plant.totalScore, 0);
  // 106.6, rounded down.
  plant.UpdateScore(-1);
  // The sum is rounded once at the end: rounding each stat first would give 40 + 30 + 20 + 10 + 5
  // = 105.
  EXPECT_EQ(plant.totalScore, 106);
}

}  // namespace
}  // namespace sprout
