#pragma once

#include "engine/core/Math.h"
#include "engine/fields/Fields.h"

namespace sprout {

// Where something sits within a rectangle that is larger than it.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// How much of the spare room lies to the left of it and above it: 0, a half or 1.
inline Vec2 ShareOfRoomBefore(Align align) {
  constexpr int Columns = 3;
  return Vec2(int(align) % Columns, int(align) / Columns) * 0.5f;
}

}  // namespace sprout
