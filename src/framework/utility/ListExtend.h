#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/system/Random.h"

// Random picks from lists, on the shared generator. Arguments that do not fit throw std::invalid_argument.
namespace sprout::ListExtend {

// One draw: an index, each as likely as its weight. Nothing when no entry is hit, as when all weights are 0.
std::optional<size_t> DrawIndex(const std::vector<int>& weights);
// Draws without replacement. Once no weight is left, the remaining entries are equally likely.
std::vector<size_t> DrawDistinctIndices(std::vector<int> weights, int count);
void RequireOneWeightEach(size_t length, const std::vector<int>& weights);

// Throws std::out_of_range for an empty list.
template <class T>
T RandomGet(const std::vector<T>& list) {
  return list.at(size_t(Random::Range(0, int(list.size()))));
}

// Gives the list shuffled; unless `isNew`, the list itself is shuffled too.
template <class T>
std::vector<T> RandomListIndex(std::vector<T>& list, bool isNew = false) {
  std::vector<T> shuffled = list;
  for (int index = int(shuffled.size()) - 1; index >= 0; --index) {
    std::iter_swap(shuffled.begin() + index, shuffled.begin() + Random::Range(0, index + 1));
  }
  if (!isNew) list = shuffled;
  return shuffled;
}

// Up to `count` different elements in random order.
template <class T>
std::vector<T> RandomGetRange(std::vector<T> list, int count) {
  if (count < 0) throw std::invalid_argument("count cannot be negative");
  RandomListIndex(list);
  list.erase(list.begin() + std::min(count, int(list.size())), list.end());
  return list;
}

// At an index from 0 to the length less 2, and so never at the end.
template <class T>
void RandomInsert(std::vector<T>& list, std::type_identity_t<T> value) {
  list.insert(list.begin() + Random::Range(0, int(list.size()) - 1), std::move(value));
}

// A default T when no entry is hit.
template <class T>
T WeightRandomList(const std::vector<T>& list, const std::vector<int>& weightList) {
  RequireOneWeightEach(list.size(), weightList);
  const std::optional<size_t> index = DrawIndex(weightList);
  return index ? list[*index] : T();
}

template <class T>
std::vector<T> WeightRandomList(const std::vector<T>& list, const std::vector<int>& weightList, int count) {
  RequireOneWeightEach(list.size(), weightList);
  std::vector<T> drawn;
  for (int draw = 0; draw < count; ++draw)
    drawn.push_back(WeightRandomList(list, weightList));
  return drawn;
}

template <class T>
std::vector<T> WeightRandomList(const std::vector<T>& list, const std::vector<int>& weightList, int count,
                                bool unique) {
  RequireOneWeightEach(list.size(), weightList);
  if (count > std::ssize(list)) throw std::invalid_argument("count cannot be greater than list length");
  if (!unique) return WeightRandomList(list, weightList, count);
  std::vector<T> drawn;
  for (const size_t index : DrawDistinctIndices(weightList, count))
    drawn.push_back(list[index]);
  return drawn;
}

// Independent draws of an index, which is 0 when no entry is hit. No weights give no indices.
std::vector<int> WeightRandomRangeToIndexAry(const std::vector<int>& weights, int count);

}  // namespace sprout::ListExtend
