#include "framework/numbers/PointInt.h"

#include <fmt/core.h>

namespace sprout {

float PointInt::Distance(PointInt from, PointInt to) {
  // In doubles: exact wherever 32 bits would do, and still right where those would overflow.
  const double across = double(from.x) - to.x;
  const double along = double(from.y) - to.y;
  return float(std::sqrt(across * across + along * along));
}

std::string PointInt::ToString() const {
  return fmt::format("({0},{1})", x, y);
}

int PointInt::GetHashCode() const {
  constexpr int Multiplier = 397;
  return WrappingMultiply(x, Multiplier) ^ y;
}

}  // namespace sprout
