#include "framework/text/EnumExtend.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/system/Random.h"

namespace sprout::EnumExtend {

std::vector<int64_t> DrawValues(const EnumType& type, int count, std::span<const int64_t> excluded) {
  std::vector<int64_t> left;
  for (const EnumType::Enumerator& enumerator : type.Enumerators) {
    if (std::ranges::find(excluded, enumerator.Value) == excluded.end()) left.push_back(enumerator.Value);
  }
  RandomStream random = Random::Fork();
  std::vector<int64_t> drawn;
  while (int(drawn.size()) < count && !left.empty()) {
    drawn.push_back(left[size_t(random.Range(0, int(left.size())))]);
    std::erase(left, drawn.back());
  }
  return drawn;
}

int64_t DrawValue(const EnumType& type, std::span<const int64_t> excluded) {
  const std::vector<int64_t> drawn = DrawValues(type, 1, excluded);
  if (drawn.empty()) throw std::invalid_argument(fmt::format("No value of {} is left to draw", type.Name));
  return drawn.front();
}

}  // namespace sprout::EnumExtend
