#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/Math.h"

// Small sums and comparisons on floats.
namespace sprout::NumberExtend {

// Whether the two differ by at most `precision`: in double if either is one, or else in float.
template <std::floating_point T, class Other>
bool Compare(T v, Other value, std::common_type_t<T, Other> precision) {
  using Common = std::common_type_t<T, Other>;
  return std::abs(Common(v) - Common(value)) <= precision;
}

// The whole part of the product, after adding a half if `roundedUpwards`.
int MultiplySinge(float v, float num, bool roundedUpwards);

// v + value, held within the bounds. A sum that is not a number gives the upper bound, or else the only one.
float Overly_Min(float v, float rangeMin, float value);
float Overly_Max(float v, float rangeMax, float value);
float Overly(float v, float rangeMin, float rangeMax, float value);

// A pure hue that tells numbers apart.
Color NumberToColor(int number);

}  // namespace sprout::NumberExtend
