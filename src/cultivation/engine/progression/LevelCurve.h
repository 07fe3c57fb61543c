#pragma once

#include <algorithm>
#include <vector>

namespace sprout {

// A curve's entry at that index, or at its nearest end. `fallback` serves for an empty curve.
template <class T>
T ReadCurve(const std::vector<T>& curve, int index, T fallback = {}) {
  return curve.empty() ? fallback : curve[size_t(std::clamp(index, 0, int(curve.size()) - 1))];
}

// The same for a curve that begins at level 1, and gives nothing below it.
template <class T>
T ReadCurveFromLevelOne(const std::vector<T>& curve, int level) {
  return level < 1 ? T{} : ReadCurve(curve, level - 1);
}

}  // namespace sprout
