#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "ui/motion/FlyingParticleItem.h"

namespace sprout {

// How many small, medium and large particles carry a reward to its counter.
struct RewardParticlePlan {
  int TierACount = 0;
  int TierBCount = 0;
  int TierCCount = 0;
  int TotalCount() const { return TierACount + TierBCount + TierCCount; }
  bool operator==(const RewardParticlePlan&) const = default;
};

// Turns a reward into particles, and flies them in up to three showers.
namespace CurrencyRewardParticleHelper {

using Pool = MiniGameObjectPool<FlyingParticleItem>;
// Places one shower, from the pool, at a screen position and with a visual scale.
using SpawnFunction = std::function<Ref<FlyingParticleItem>(Pool&, Vec2, float)>;

inline constexpr float TierAScale = 0.65f;
inline constexpr float TierBScale = 1.25f;
inline constexpr float TierCScale = 1.65f;
inline constexpr int GoldLowOneToOneThreshold = 20;
inline constexpr int PointLowOneToOneThreshold = 20;
inline constexpr int GoldHighOnlyCThreshold = 10000;

RewardParticlePlan BuildPlan(int64_t rewardValue, bool isGold);
RewardParticlePlan BuildGoldPlan(int64_t gold);
RewardParticlePlan BuildPointPlan(int64_t rp);
RewardParticlePlan BuildByRatio(int totalCount, float tierARatio, float tierBRatio);

// `onAllParticlesFinish` runs once, at once for an empty plan.
void PlayByPlan(const RewardParticlePlan& plan, Pool& pool, Vec2 startScreenPos, Vec3 targetWorldPos,
                const SpawnFunction& spawn, Callback<> onSingleParticleFinish, Callback<> onAllParticlesFinish);
// Answers 1 when it started a shower, 0 when count < 1.
int PlayTierFx(Pool& pool, Vec2 startScreenPos, Vec3 targetWorldPos, int count, float scale, const SpawnFunction& spawn,
               Callback<> onSingleParticleFinish, Callback<> onFxFinish);

}  // namespace CurrencyRewardParticleHelper

}  // namespace sprout
