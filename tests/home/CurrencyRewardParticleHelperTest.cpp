#include "home/hub/CurrencyRewardParticleHelper.h"
#include "home/hub/TempDynamicData.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace Helper = CurrencyRewardParticleHelper;

struct PlanCase {
  int64_t Amount;
  bool IsGold;
  RewardParticlePlan Plan;
};

TEST(CurrencyRewardParticleHelperTest, GrowsThePlanWithTheAmount) {
  const PlanCase cases[] = {
      {0, true, {0, 0, 0}},         {-5, true, {0, 0, 0}},     {20, true, {20, 0, 0}},    {21, true, {11, 6, 6}},
      {500, true, {16, 9, 8}},      {1999, true, {21, 12, 9}}, {2000, true, {4, 16, 42}}, {10000, true, {0, 0, 89}},
      {1000000, true, {0, 0, 132}}, {21, false, {12, 7, 5}},   {80, false, {16, 9, 8}},   {81, false, {9, 15, 21}},
      {201, false, {3, 13, 41}},    {20, false, {20, 0, 0}},
  };
  for (const PlanCase& check : cases) {
    EXPECT_EQ(Helper::BuildPlan(check.Amount, check.IsGold), check.Plan)
        << check.Amount << (check.IsGold ? " gold" : " points");
  }
  EXPECT_EQ(Helper::BuildPlan(100000000, false).TotalCount(), 86);
}

TEST(CurrencyRewardParticleHelperTest, SplitsSmallTotalsSoThatEveryTierShows) {
  // 9 by 0.5 and 0.05 would leave no medium particle.
  EXPECT_EQ(Helper::BuildByRatio(9, 0.5f, 0.05f), (RewardParticlePlan{3, 1, 5}));
  // 12 by 0.5 and 0.5 would leave no large one; the larger tier gives it up.
  EXPECT_EQ(Helper::BuildByRatio(12, 0.5f, 0.5f), (RewardParticlePlan{6, 5, 1}));
}

TEST(TempDynamicDataTest, HoldsBackOldestFirstAndNeverBelowNothing) {
  TempDynamicData held;
  held.Enqueue(10);
  held.Enqueue(3000);
  EXPECT_EQ(held.TotalValue, 3010);
  // The 3000 lands first, but the oldest amount is taken: exact again once both have landed.
  EXPECT_EQ(held.Dequeue(), 10);
  EXPECT_EQ(held.Dequeue(), 3000);
  EXPECT_EQ(held.TotalValue, 0);
  held.Hold(40);
  held.Release(40);
  EXPECT_EQ(held.TotalValue, 0);
  held.Release(5);
  EXPECT_EQ(held.TotalValue, 0);
}

using CurrencyFlyInTest = EngineTest;

TEST_F(CurrencyFlyInTest, EndsOnceWhenEveryShowerEndsAtOnce) {
  // Inactive showers complete inside Play: the end must still run exactly once, after all three.
  const auto root = Node::Create("Root");
  const auto prefab = Node::Create("Shower", root);
  prefab->AddComponent<ParticleEmitter>();
  const Ref<FlyingParticleItem> shower = prefab->AddComponent<FlyingParticleItem>();
  root->SetActive(false);
  Helper::Pool pool;
  pool.InitPool(shower);
  int ends = 0;
  int spawned = 0;
  Helper::PlayByPlan(
      Helper::BuildPlan(500, true), pool, {0, 0}, Vec3(0),
      [&](Helper::Pool& from, Vec2, float) {
        ++spawned;
        return from.Create();
      },
      {}, [&] { ++ends; });
  EXPECT_EQ(spawned, 3);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(pool.ActivePool().empty());

  Helper::PlayByPlan({}, pool, {0, 0}, Vec3(0), {}, {}, [&] { ++ends; });
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace sprout
