#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/fields/TypeOf.h"

// Random values of an enumeration, each of those in its ENUM_NAMES being as likely as any other.
namespace sprout::EnumExtend {

// Up to `count` different values in random order, none of them in `excluded`.
std::vector<int64_t> DrawValues(const EnumType& type, int count, std::span<const int64_t> excluded);
// Throws std::invalid_argument when every value is excluded.
int64_t DrawValue(const EnumType& type, std::span<const int64_t> excluded);

// In each of these the first argument only names the type.
template <class T>
T RandomEnum(T = {}) {
  return T(DrawValue(TypeOf<T>(), {}));
}

template <class T>
T RandomEnum(T, const std::vector<T>& excludeValues) {
  std::vector<int64_t> excluded;
  for (const T value : excludeValues) {
    excluded.push_back(int64_t(value));
  }
  return T(DrawValue(TypeOf<T>(), excluded));
}

template <class T>
T RandomEnum(T value, T excludeValue) {
  return RandomEnum(value, std::vector{excludeValue});
}

// `count` different values, or all of them when there are fewer.
template <class T>
std::vector<T> RandomEnumList(int count) {
  std::vector<T> values;
  for (const int64_t value : DrawValues(TypeOf<T>(), count, {})) {
    values.push_back(T(value));
  }
  return values;
}

}  // namespace sprout::EnumExtend
