/*
 * Turns a reward into counts of small, medium and large particles and flies each size as one
 * shower. BuildPlan sends tiny rewards one to one and larger ones through a gold or point curve,
 * whose total BuildByRatio splits. PlayByPlan then starts a shower for each size in use, and a
 * shared count of unfinished showers decides when the whole is over.
 */
#include "home/hub/CurrencyRewardParticleHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sprout {
namespace CurrencyRewardParticleHelper {
namespace {

// Half to even, as the default rounding mode does.
int RoundHalfEven(float value) {
  return int(std::nearbyint(value));
}

int ClampedTotal(float curve, int low, int high) {
  return std::clamp(RoundHalfEven(curve), low, high);
}

}  // namespace

RewardParticlePlan BuildPlan(int64_t rewardValue, bool isGold) {
  if (rewardValue < 1) return {};
  const int oneToOne = isGold ? GoldLowOneToOneThreshold : PointLowOneToOneThreshold;
  if (rewardValue <= oneToOne) return {int(rewardValue), 0, 0};
  return isGold ? BuildGoldPlan(rewardValue) : BuildPointPlan(rewardValue);
}

RewardParticlePlan BuildGoldPlan(int64_t gold) {
  const float g = float(gold);
  // Square roots let the total grow ever more slowly, and the clamp bounds each band. Gold 100
  // gives 0.6 * 10 + 20 = 26, split into 13, 7 and 6.
  if (gold < 2000) return BuildByRatio(ClampedTotal(0.6f * std::sqrt(g) + 20, 20, 42), 0.5f, 0.3f);
  if (gold < GoldHighOnlyCThreshold) return BuildByRatio(ClampedTotal(0.45f * std::sqrt(g) + 42, 42, 84), 0.08f, 0.27f);
  const float share = g / 10000;
  // Only large particles from here on: gold 10000 gives 10 + 7.2 + 72, rounded to 89.
  return {0, 0, ClampedTotal(10 * std::sqrt(share) + 24 * std::log10(share + 1) + 72, 72, 132)};
}

RewardParticlePlan BuildPointPlan(int64_t rp) {
  const float r = float(rp);
  if (rp <= 80) return BuildByRatio(ClampedTotal(2.1f * std::sqrt(r) + 14, 14, 34), 0.5f, 0.3f);
  if (rp <= 200) return BuildByRatio(ClampedTotal(1.9f * std::sqrt(r) + 28, 28, 52), 0.2f, 0.35f);
  const float share = r / 200;
  // 800 points make share 4 and a total of 68, split into 4, 16 and 48.
  return BuildByRatio(ClampedTotal(5 * std::sqrt(share) + 14 * std::log10(share + 1) + 48, 48, 86), 0.06f, 0.24f);
}

RewardParticlePlan BuildByRatio(int totalCount, float tierARatio, float tierBRatio) {
  int a = int(std::floor(float(totalCount) * tierARatio));
  int b = int(std::floor(float(totalCount) * tierBRatio));
  // The large tier takes what the two floors leave over, so no particle is lost to rounding.
  int c = totalCount - a - b;
  if (totalCount > 8 && b == 0) {
    b = 1;
    a = std::max(a - 1, 0);
  }
  // A total of 12 at ratios 0.5 and 0.5 gives 6, 6, 0; the larger of the first two pays for the
  // large particle, the medium tier on a tie, which makes 6, 5, 1.
  if (totalCount >= 12 && c == 0) {
    c = 1;
    if (a > b) {
      a = std::max(a - 1, 0);
    } else {
      b = std::max(b - 1, 0);
    }
  }
  return {a, b, c};
}

int PlayTierFx(Pool& pool, Vec2 startScreenPos, Vec3 targetWorldPos, int count, float scale, const SpawnFunction& spawn,
               Callback<> onSingleParticleFinish, Callback<> onFxFinish) {
  if (count < 1) return 0;
  const Ref<FlyingParticleItem> effect = spawn(pool, startScreenPos, scale);
  // A shower that could not be placed still reports its end, or PlayByPlan's count would never
  // reach zero.
  if (!effect) {
    if (onFxFinish) onFxFinish();
    return 1;
  }
  // The finish callback holds a plain pointer, so the pool must outlive the flight. The effect
  // goes back to it before onFxFinish runs.
  Pool* owner = &pool;
  effect->Play(count, targetWorldPos, [owner, effect, onFxFinish] {
    owner->Destroy(effect);
    if (onFxFinish) onFxFinish();
  });
  // Play clears the arrival callback, so it is set afterwards.
  effect->OnSingleParticleFinish = std::move(onSingleParticleFinish);
  return 1;
}

void PlayByPlan(const RewardParticlePlan& plan, Pool& pool, Vec2 startScreenPos, Vec3 targetWorldPos,
                const SpawnFunction& spawn, Callback<> onSingleParticleFinish, Callback<> onAllParticlesFinish) {
  const int tiers[3] = {plan.TierACount, plan.TierBCount, plan.TierCCount};
  const float scales[3] = {TierAScale, TierBScale, TierCScale};
  // Counted before any starts: a shower that ends at once must not find the count at zero and end the whole.
  const auto remaining = std::make_shared<int>(int(std::ranges::count_if(tiers, [](int count) { return count > 0; })));
  if (*remaining == 0) {
    if (onAllParticlesFinish) onAllParticlesFinish();
    return;
  }
  // Each tier gets a copy of this callback, but the copies share one count, which also outlives
  // this call. A plan of 13, 7, 0 starts at 2, and the second shower to end finishes the whole.
  const Callback<> tierFinished = [remaining, onAllParticlesFinish] {
    if (--*remaining == 0 && onAllParticlesFinish) onAllParticlesFinish();
  };
  // Empty tiers were not counted above, and PlayTierFx returns for them without calling
  // tierFinished, so the two agree.
  for (int tier = 0; tier < 3; ++tier) {
    PlayTierFx(pool, startScreenPos, targetWorldPos, tiers[tier], scales[tier], spawn, onSingleParticleFinish,
               tierFinished);
  }
}

}  // namespace CurrencyRewardParticleHelper
}  // namespace sprout
