/*
 * Checks weighted draws of ids and of nodes sorted by quality, the limits on how often a node may
 * come, and the spread of the distributions. Nodes are added to the fixture's configuration, from
 * which Pool builds a pool with id 7. Draws are counted per pool and key in a log that the
 * fixture's store supplies. Frequencies are checked over 4000 draws with wide margins.
 */
#include "framework/json/QJsonUtility.h"
#include "framework/random/NormalDistribution.h"
#include "framework/random/WeightRandomPool.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum CardQuality;

// The log can be swapped in the middle of a test, as when another save becomes current, and
// Changes counts the reported changes.
struct StoredLog : PoolLogStore {
  PoolLog& LocalPoolLog() override { return *Log; }
  void MarkChanged() override { ++Changes; }

  std::shared_ptr<PoolLog> Log = std::make_shared<PoolLog>();
  int Changes = 0;
};

class RandomPoolTest : public EngineTest {
 protected:
  RandomPoolTest() { Singletons::Put<PoolLogStore>(store); }

  // A node's value is its key.
  void Add(CardQuality quality, int key, int weight = 1, std::string_view range = "-1", int limit = Unrestricted) {
    config.PutPools(quality, std::make_shared<RandomNode<int>>(key, key, limit, weight, range));
    config.poolLevelWeight[quality] = 1;
  }
  CommonRandomPool<int> Pool() const { return {config, 7, 0}; }

  const std::shared_ptr<StoredLog> store = std::make_shared<StoredLog>();
  CommonPoolConfig<int> config;
};

TEST_F(RandomPoolTest, IdsComeByWeightAndExcludedOnesNever) {
  WeightRandomPool pool({1, 2, 3}, {10, 30, 500});
  pool.PutNode(4, 0);
  const std::vector<int> ids = pool.RandomNodes(4000, {3});
  // Without id 3 the weights are 10 and 30, so id 1 should take about 4000 * 10 / 40 = 1000 draws.
  EXPECT_NEAR(double(std::ranges::count(ids, 1)), 1000, 100);
  EXPECT_EQ(std::ranges::count(ids, 1) + std::ranges::count(ids, 2), 4000);
  // With no weight at all the first id is given rather than nothing.
  EXPECT_EQ(WeightRandomPool({5, 6}, {0, 0}).RandomNode(), 5);

  ExpectError("随机条件不满足 ，poolId:0 maskID: -1");
  EXPECT_EQ(WeightRandomPool().RandomNode(), std::nullopt);
  EXPECT_EQ(pool.RandomNode({1, 2, 3, 4}), std::nullopt);
}

TEST_F(RandomPoolTest, ADrawLimitFollowsTheLogOfWhicheverDocumentIsCurrent) {
  Add(N, 1, 1, "-1", 1);
  CommonRandomPool<int> pool = Pool();
  EXPECT_EQ(store->Changes, 0);
  EXPECT_EQ(pool.RandomItem(Unrestricted), 1);
  EXPECT_EQ(store->Changes, 1);

  const std::string saved = QJsonUtility::ToJson(*store->Log);
  EXPECT_EQ(saved, R"({"Keys":[7],"Values":[{"Keys":[1],"Values":[1]}]})");
  store->Log = std::make_shared<PoolLog>();
  // The same pool sees the new, empty log at once, so it must not keep counts of its own.
  EXPECT_EQ(pool.GetPoolValidCount(Unrestricted), 1);
  QJsonUtility::FromJson(saved, *store->Log);
  EXPECT_EQ(pool.GetPoolValidCount(Unrestricted), 0);
  EXPECT_FALSE(RoomMgr::Instance()->IsPush(7, 1, 1));
  RoomMgr::Instance()->PoolPullLog(7, 1);
  EXPECT_EQ(pool.GetPoolValidCount(Unrestricted), 1);
}

TEST_F(RandomPoolTest, AConditionValueAppliesRangesAndDropsWeightlessNodes) {
  Add(N, 1, 1, "4,6");
  Add(N, 2, 1, "5");
  Add(N, 3, 1, "6,-1");
  Add(N, 4, 0);
  // Both ends of a range count, a single number matches itself alone, and -1 as the upper end
  // leaves it open. At 6 these are nodes 1 and 3, at 99 only node 3. Node 4 weighs nothing and
  // counts only where no condition is given.
  const std::pair<int, int> cases[] = {{Unrestricted, 4}, {3, 0}, {4, 1}, {5, 2}, {6, 2}, {99, 1}};
  for (const auto& [condition, drawable] : cases) {
    EXPECT_EQ(Pool().GetPoolValidCount(condition), drawable) << condition;
  }
  EXPECT_THROW(Add(N, 5, 1, "4-6"), std::invalid_argument);
}

TEST_F(RandomPoolTest, EachKindOfDrawTreatsAnEmptyQualityInItsOwnWay) {
  Add(N, 1);
  Add(R, 2);
  Add(SR, 3);
  CommonRandomPool<int> pool = Pool();
  // This form steps down from the quality asked for: there is no UR and the one SR is excluded, so
  // it ends at the R node with key 2. The next form stays with its quality and gives nothing.
  EXPECT_EQ(pool.RandomItem(Unrestricted, UR, {3}), 2);
  EXPECT_EQ(pool.RandomNode(Unrestricted, SR, {3}), nullptr);
  EXPECT_EQ(pool.RandomNode(Unrestricted, std::vector{R, SR}, {3})->key, 2);
  // The roll falls back on N, which was not asked for.
  EXPECT_EQ(pool.RandomNode(Unrestricted, std::vector{SR}, {3}), nullptr);

  ExpectError("随机条件不满足 ，poolId:7");
  // Stepping down from R finds nothing in N either, and key 3 is not tried because SR lies above.
  EXPECT_EQ(pool.RandomItem(Unrestricted, R, {1, 2}), std::nullopt);
}

TEST_F(RandomPoolTest, ABatchBeginsWithItsListedQualitiesAndMayComeShort) {
  Add(N, 1);
  Add(N, 2);
  Add(SSR, 3);
  CommonRandomPool<int> pool = Pool();
  EXPECT_THAT(pool.RandomItems(Unrestricted, 5, true), UnorderedElementsAre(1, 2, 3));
  // The second SSR finds its only key already used and falls to the N nodes, where 1 is excluded,
  // leaving 2.
  EXPECT_THAT(pool.RandomItems(Unrestricted, 2, true, {SSR, SSR}, {1}), ElementsAre(3, 2));
  // SSR weighs as much as N here, so fifty times N shows that passing SR keeps it out.
  EXPECT_THAT(pool.CustomRandomQuality(50, SR), Each(N));
  EXPECT_THAT(pool.CustomRandomQuality(1, N, {SP, UR}), ElementsAre(SP, UR));
  pool.RemoveNode(3);
  EXPECT_EQ(pool.GetPoolValidCount(Unrestricted), 2);
}

TEST_F(RandomPoolTest, AQualityRollWithNothingToChooseFromGivesN) {
  // UR has weight but is not in the second list, so it is left out and cannot be given weight
  // later.
  LevelRandom roll({{R, 0}, {SR, 0}, {UR, 5}}, {R, SR});
  EXPECT_EQ(roll.RandomItemLevel(0), N);
  EXPECT_THROW(roll.AddWeight(UR, 1), std::out_of_range);
  roll.AddWeight(SR, 3);
  EXPECT_EQ(roll.RandomItemLevel(0), SR);
  // The list names qualities to leave out: without R there is still SR, without SR there is
  // nothing.
  EXPECT_EQ(roll.RandomItemLevel(0, {R}), SR);
  EXPECT_EQ(roll.RandomItemLevel(0, {SR}), N);
  EXPECT_EQ(LevelRandom().RandomItemLevel(0, {SR}), N);
}

TEST_F(RandomPoolTest, ANodesRateCountsTheMaskedOnesInItsTotal) {
  Add(N, 1, 1);
  Add(N, 2, 3);
  CommonRandomGroup<int> group(7);
  for (const auto& node : config.poolContents[N]) {
    group.PutItem(node);
  }
  group.SetMask(Unrestricted, {2});
  // The masked weight stays in the total: 1 / (1 + 3), not 1 / 1.
  EXPECT_EQ(group.GetItemRate(1), 0.25f);
  EXPECT_EQ(group.GetItemRate(2), 0);
  EXPECT_EQ(group.GetItemRate(9), 0);
  // An excluded key is not even looked up, and so leaves no entry in the log.
  EXPECT_TRUE(store->Log->GetValue(7).ContainsKey(1));
  EXPECT_FALSE(store->Log->GetValue(7).ContainsKey(2));
}

TEST_F(RandomPoolTest, DistributionsHaveTheirMeans) {
  std::vector<double> normal;
  std::vector<double> exponential;
  for (int draw = 0; draw < 4000; ++draw) {
    normal.push_back(NormalDistribution::Random_Normal(40, 2));
    exponential.push_back(NormalDistribution::RandExp(0.5));
  }
  EXPECT_NEAR(NormalDistribution::average(normal), 40, 0.15);
  // The result of stdev grows with the number of draws, to about 126.5 here, and is divided by the
  // root of their count to give 2.
  EXPECT_NEAR(NormalDistribution::stdev(normal) / std::sqrt(4000), 2, 0.1);
  EXPECT_NEAR(NormalDistribution::average(exponential), 2, 0.15);
  EXPECT_THROW(NormalDistribution::RandExp(0), std::invalid_argument);
  EXPECT_THROW(NormalDistribution::RandExp(-1), std::invalid_argument);
}

}  // namespace
}  // namespace sprout
