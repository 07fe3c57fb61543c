#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace sprout {

// A count below 1, or a factor that is not above 0, gives way to the fallback.
template <class Number>
void RepairIfNotPositive(Number& value, std::type_identity_t<Number> fallback) {
  if (value <= 0) value = fallback;
}

template <class T>
void RepairIfEmpty(std::vector<T>& values, std::initializer_list<std::type_identity_t<T>> fallback) {
  if (values.empty()) values = fallback;
}

}  // namespace sprout
