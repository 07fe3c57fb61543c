#pragma once

#include <any>
#include <string_view>
#include <tuple>
#include <utility>

namespace sprout {

// As a draw limit, an end of a range or a condition value: none.
inline constexpr int Unrestricted = -1;

// From "5", "3,7" or "-1". Throws std::invalid_argument for anything else.
std::pair<int, int> ParseConditionRange(std::string_view range);

// One entry of a weighted pool.
template <class T>
struct RandomNode {
  static constexpr int Masked = -1;

  RandomNode(int key, T value, int count, int weight, int minRange, int maxRange)
      : key(key), value(std::move(value)), count(count), weight(weight), minRange(minRange), maxRange(maxRange) {}
  RandomNode(int key, T value, int count, int weight, std::string_view range)
      : RandomNode(key, std::move(value), count, weight, Unrestricted, Unrestricted) {
    std::tie(minRange, maxRange) = ParseConditionRange(range);
  }

  // Whether it may be drawn again after so many draws.
  bool IsValid(int nowCount) const { return nowCount < count || count == Unrestricted; }

  int key;
  T value;
  // How often it may be drawn in the whole life of a save.
  int count;
  int weight;
  // The condition values for which it can be drawn.
  int minRange;
  int maxRange;
  // From the last masking pass: Masked, or the weights of its group's drawable nodes up to and including it.
  int curWeight = 0;
};

// A payload of any type.
struct CommonNoneObject {
  std::any Value;
};

}  // namespace sprout
