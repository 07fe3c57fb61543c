#pragma once

#include <map>
#include <vector>

#include "framework/json/LiteDictionary.h"
#include "framework/random/CardQuality.h"

namespace sprout {

using QualityWeights = std::map<CardQuality, int>;

// Rolls a quality by weight. When there is nothing to choose from, the answer is N.
class LevelRandom {
 public:
  LevelRandom() = default;
  // Takes, in their order, those of the listed qualities that have a weight.
  LevelRandom(const QualityWeights& levelDic, const std::vector<CardQuality>& commonRandomGroups);

  void RefreshWeight();
  // Throws std::out_of_range for a quality that has no weight yet.
  void AddWeight(CardQuality quality, int weight);

  // The seed is ignored.
  CardQuality RandomItemLevel(int seedId) const;
  CardQuality RandomItemLevel(int seedId, const std::vector<CardQuality>& maskLevel) const;

 private:
  LiteDictionary<CardQuality, int> _levelDic;
  // The running totals of _levelDic.
  LiteDictionary<CardQuality, int> _weightDic;
  int _weightSum = 0;
};

}  // namespace sprout
