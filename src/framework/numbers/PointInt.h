/*
 * Holds two integers as a plain value that can be compared, hashed, printed and saved.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/fields/Fields.h"

namespace sprout {

// A pair of integers. Its arithmetic wraps around.
struct PointInt {
  int x = 0;
  int y = 0;

  constexpr PointInt() = default;
  constexpr PointInt(int x, int y) : x(x), y(y) {}
  explicit PointInt(glm::ivec2 vector) : x(vector.x), y(vector.y) {}

  static constexpr PointInt One() { return {1, 1}; }
  static constexpr PointInt Zero() { return {0, 0}; }
  static float Distance(PointInt from, PointInt to);

  glm::ivec2 Vector2Int() const { return {x, y}; }
  // "(3,-1)".
  std::string ToString() const;
  operator std::string() const { return ToString(); }
  bool Equals(PointInt other) const { return *this == other; }
  // Multiplies x before mixing in y, so that swapped pairs differ: (1,2) gives 397 ^ 2 = 399, and
  // (2,1) gives 794 ^ 1 = 795.
  int GetHashCode() const;

  // Component by component, not a dot product: (2,3) * (4,5) is (8,15).
  PointInt operator*(PointInt other) const { return {WrappingMultiply(x, other.x), WrappingMultiply(y, other.y)}; }
  PointInt operator*(int factor) const { return *this * PointInt(factor, factor); }
  friend PointInt operator*(int factor, PointInt point) { return point * factor; }
  PointInt operator+(int amount) const { return {WrappingAdd(x, amount), WrappingAdd(y, amount)}; }
  bool operator==(const PointInt&) const = default;
  bool operator==(glm::ivec2 vector) const { return *this == PointInt(vector); }

  // MessagePack uses these names as keys and this order for positional records, so a renamed field
  // no longer finds its saved value.
  FIELDS(PointInt, x, y)
};

}  // namespace sprout
