#include "framework/utility/ListExtend.h"

#include <numeric>

#include "engine/core/Numbers.h"

namespace sprout::ListExtend {
namespace {

int Total(const std::vector<int>& weights) {
  return SaturatingCast<int>(std::accumulate(weights.begin(), weights.end(), int64_t(0)));
}

}  // namespace

std::optional<size_t> DrawIndex(const std::vector<int>& weights) {
  int64_t roll = Random::Range(0, Total(weights));
  for (size_t index = 0; index < weights.size(); ++index) {
    if (roll < weights[index]) return index;
    roll -= weights[index];
  }
  return std::nullopt;
}

std::vector<size_t> DrawDistinctIndices(std::vector<int> weights, int count) {
  std::vector<size_t> remaining(weights.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  std::vector<size_t> drawn;
  while (std::ssize(drawn) < count) {
    const int place = Total(weights) < 1 ? Random::Range(0, int(weights.size())) : int(DrawIndex(weights).value_or(0));
    drawn.push_back(remaining.at(size_t(place)));
    remaining.erase(remaining.begin() + place);
    weights.erase(weights.begin() + place);
  }
  return drawn;
}

void RequireOneWeightEach(size_t length, const std::vector<int>& weights) {
  if (length != weights.size()) throw std::invalid_argument("list and weightList length not equal");
}

std::vector<int> WeightRandomRangeToIndexAry(const std::vector<int>& weights, int count) {
  std::vector<int> indices;
  if (weights.empty()) return indices;
  for (int draw = 0; draw < count; ++draw)
    indices.push_back(int(DrawIndex(weights).value_or(0)));
  return indices;
}

}  // namespace sprout::ListExtend
