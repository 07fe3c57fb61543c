#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

enum class QScrollDirection { Vertical, Horizontal };
ENUM_NAMES(QScrollDirection, Vertical, Horizontal)

enum class QScrollState { Idle, Entrancing, Dragging, Inertia, Animating, BounceBack };
ENUM_NAMES(QScrollState, Idle, Entrancing, Dragging, Inertia, Animating, BounceBack)

// What happens at the ends of a list.
enum class QScrollMovementType { Unrestricted, Elastic, Clamped };
ENUM_NAMES(QScrollMovementType, Unrestricted, Elastic, Clamped)

enum class QScrollSelectionMode { None, Single, Multiple };
ENUM_NAMES(QScrollSelectionMode, None, Single, Multiple)

// Where in the viewport an item is brought. Visible moves no further than it must.
enum class QScrollAlignment { Start, Center, End, Visible };
ENUM_NAMES(QScrollAlignment, Start, Center, End, Visible)

// Where a cell that is not stretched lies across the list. None keeps the template's place.
enum class QScrollCellAlignment { None, Start, Center, End };
ENUM_NAMES(QScrollCellAlignment, None, Start, Center, End)

// The last two are alike: the viewport is never resized.
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
ENUM_NAMES(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport)

// The index into a Vec2 of the way a list runs, and of the way across it.
constexpr int MainAxis(QScrollDirection direction) {
  return direction == QScrollDirection::Vertical ? 1 : 0;
}

constexpr int CrossAxis(QScrollDirection direction) {
  return 1 - MainAxis(direction);
}

// Indices, both included; -1 and -1 for an empty list.
struct QScrollRange {
  int First = -1;
  int Last = -1;

  bool IsValid() const { return First >= 0 && Last >= First; }
  bool Contains(int index) const { return IsValid() && index >= First && index <= Last; }
  bool operator==(const QScrollRange&) const = default;
};

}  // namespace sprout
