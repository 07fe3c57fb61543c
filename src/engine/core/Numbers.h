#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace sprout {

// 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point T>
T RoundHalfToEven(T value) {
  return std::nearbyint(value);
}

// 2.5 gives 3 and -2.5 gives -3.
template <std::floating_point T>
T RoundHalfAway(T value) {
  return std::round(value);
}

// The value with its fraction cut off, or nothing when that does not fit To or is not a number.
template <std::integral To, std::floating_point From>
std::optional<To> CheckedCast(From value) {
  // Both bounds are exact in any floating type, which the largest integer is not.
  constexpr auto Lowest = From(std::numeric_limits<To>::min());
  constexpr auto AboveHighest = From(std::numeric_limits<To>::max() / 2 + 1) * 2;
  const From whole = std::trunc(value);
  if (whole >= Lowest && whole < AboveHighest) return To(whole);
  return std::nullopt;
}

// Cuts the fraction off and holds the result within To's range. Not a number gives 0.
template <std::integral To, std::floating_point From>
To SaturatingCast(From value) {
  if (std::isnan(value)) return 0;
  return CheckedCast<To>(value).value_or(value < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max());
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
  if (std::in_range<To>(value)) return To(value);
  return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// These saturate like SaturatingCast. RoundToInt and RoundToLong take halves to the even neighbour.
inline int RoundToInt(double value) {
  return SaturatingCast<int>(RoundHalfToEven(value));
}

inline int64_t RoundToLong(double value) {
  return SaturatingCast<int64_t>(RoundHalfToEven(value));
}

inline int FloorToInt(double value) {
  return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
  return SaturatingCast<int>(std::ceil(value));
}

inline int TruncateToInt(double value) {
  return SaturatingCast<int>(value);
}

template <std::integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right) {
  T sum = 0;
  if (!__builtin_add_overflow(left, right, &sum)) return sum;
  return std::cmp_less(right, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Two's-complement arithmetic that wraps around, for hashes and seeds.
constexpr int32_t WrappingAdd(int32_t left, int32_t right) {
  return int32_t(uint32_t(left) + uint32_t(right));
}

constexpr int32_t WrappingSubtract(int32_t left, int32_t right) {
  return int32_t(uint32_t(left) - uint32_t(right));
}

constexpr int32_t WrappingMultiply(int32_t left, int32_t right) {
  return int32_t(uint32_t(left) * uint32_t(right));
}

}  // namespace sprout
