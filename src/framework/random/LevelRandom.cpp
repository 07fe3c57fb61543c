/*
 * Rolls a quality by comparing a random number with running totals of the weights. Whatever
 * changes _levelDic has to call RefreshWeight before the next roll, which reads the totals and
 * their sum. A roll with masked qualities works on a reduced copy, so the object itself stays
 * unchanged.
 */
#include "framework/random/LevelRandom.h"

#include "engine/core/Numbers.h"
#include "framework/random/RandomUtils.h"

namespace sprout {

LevelRandom::LevelRandom(const QualityWeights& levelDic, const std::vector<CardQuality>& commonRandomGroups) {
  for (const CardQuality quality : commonRandomGroups) {
    if (levelDic.contains(quality)) _levelDic.Set(quality, levelDic.at(quality));
  }
  RefreshWeight();
}

void LevelRandom::RefreshWeight() {
  _weightDic.Clear();
  _weightSum = 0;
  for (const auto& [quality, weight] : _levelDic) {
    _weightSum = SaturatingAdd(_weightSum, weight);
    _weightDic.Add(quality, _weightSum);
  }
}

void LevelRandom::AddWeight(CardQuality quality, int weight) {
  _levelDic[quality] = SaturatingAdd(_levelDic[quality], weight);
  RefreshWeight();
}

CardQuality LevelRandom::RandomItemLevel(int /*seedId*/) const {
  const float draw = RandomUtils::RandomFloat();
  for (const auto& [quality, total] : _weightDic) {
    // Weights 70 and 30 give totals 70 and 100, so a draw of 0.75 passes over 0.7 and takes the
    // second quality.
    if (_weightSum != 0 && float(total) / float(_weightSum) >= draw) return quality;
  }
  return CardQuality::N;
}

CardQuality LevelRandom::RandomItemLevel(int seedId, const std::vector<CardQuality>& maskLevel) const {
  if (maskLevel.empty()) return RandomItemLevel(seedId);
  LevelRandom rest = *this;
  for (const CardQuality masked : maskLevel) {
    rest._levelDic.Remove(masked);
  }
  rest.RefreshWeight();
  // Without this the draw would be 0, and a remaining total of 0 would match it.
  if (rest._weightSum == 0) return CardQuality::N;

  const float draw = RandomUtils::RandomFloat() * float(rest._weightSum);
  for (const auto& [quality, total] : rest._weightDic) {
    if (float(total) >= draw) return quality;
  }
  return CardQuality::N;
}

}  // namespace sprout
