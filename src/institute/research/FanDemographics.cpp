/*
 * Adds up the four fan groups and spreads a change over them with a little noise. Sums are taken
 * in 64 bits and saturated to int, so four large groups can't wrap.
 */
#include "institute/research/FanDemographics.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "framework/random/RandomUtils.h"

namespace sprout {
namespace {

int64_t Sum(const FanDemographics& fans) {
  return int64_t(fans.WangWangCount) + fans.MiaoMiaoCount + fans.JIuJiuCount + fans.XiuXiuCount;
}

// From -spread to spread - 1.
int Noise(int spread) {
  return spread > 0 ? RandomUtils::RandomInt(-spread, spread) : 0;
}

}  // namespace

int FanDemographics::TotalFans() const {
  return SaturatingCast<int>(std::max<int64_t>(Sum(*this), 0));
}

int FanDemographics::SignedTotalFans() const {
  return SaturatingCast<int>(Sum(*this));
}

void FanDemographics::AddRandomDistribution(int totalAmount) {
  const int amount = std::clamp(totalAmount, -MaxRandomDistribution, MaxRandomDistribution);
  if (amount == 0) return;
  const int sign = amount < 0 ? -1 : 1;
  const int magnitude = amount * sign;
  const int quarter = magnitude / 4;
  const int spread = magnitude / 20;
  const int first = Noise(spread);
  const int second = Noise(spread);
  const int third = Noise(spread);
  WangWangCount = SaturatingAdd(WangWangCount, sign * (quarter + first));
  MiaoMiaoCount = SaturatingAdd(MiaoMiaoCount, sign * (quarter + second));
  // This group takes what the others leave, so the parts sum exactly. For -103, quarter is 25 and
  // spread 5; noises of 2, -3 and 4 give -27, -22, -25 and -29.
  JIuJiuCount = SaturatingAdd(JIuJiuCount, sign * (magnitude - 3 * quarter - first - second - third));
  XiuXiuCount = SaturatingAdd(XiuXiuCount, sign * (quarter + third));
}

}  // namespace sprout
