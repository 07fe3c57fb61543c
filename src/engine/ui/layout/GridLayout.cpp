/*
 * Lays members out in equal cells, row by row. Shape settles the columns and rows and SizeOf turns
 * them into a size without padding; the wishes and Arrange both build on these two, so they agree.
 */
#include "engine/ui/layout/GridLayout.h"

namespace sprout {
namespace {

// So that a row which fits exactly is not cut short by rounding.
constexpr float FitTolerance = 0.01f;

int DivideRoundingUp(int count, int divisor) {
  return (count + divisor - 1) / divisor;
}

}  // namespace

SizeWish GridLayout::WishedWidth() {
  const int count = int(Members().size());
  const auto widthWithin = [&](float room) { return SizeOf(Shape(count, room)).x + Padding().Total().x; };
  // With both counts open, no room gives a single column as the minimum, and endless room gives
  // one row of all members as the preferred width.
  return {widthWithin(0), widthWithin(INFINITY), 0};
}

SizeWish GridLayout::WishedHeight(float width) {
  const float height = SizeOf(Shape(int(Members().size()), width)).y + Padding().Total().y;
  return {height, height, 0};
}

void GridLayout::Arrange(std::span<const Ref<Node>> members) {
  const int count = int(members.size());
  const glm::ivec2 shape = Shape(count, GetNode().Size().x);
  const Vec2 first = (InnerSize() - SizeOf(shape)) * ShareBefore();
  for (int index = 0; index < count; ++index) {
    Put(members[index], first + Vec2(index % shape.x, index / shape.x) * (_cellSize + _spacing), _cellSize);
  }
}

glm::ivec2 GridLayout::Shape(int count, float width) const {
  if (count == 0) return {0, 0};
  int columns = _columns;
  if (columns <= 0 && _rows > 0) columns = DivideRoundingUp(count, _rows);
  if (columns <= 0) {
    const float step = std::max(_cellSize.x + _spacing.x, FitTolerance);
    // The last cell needs no spacing after it, hence the extra one: cells of 100 spaced by 10 in a
    // width of 320 give 330.01 / 110, so 3. At least one column remains however narrow the node
    // is.
    columns = int(Clamp((width - Padding().Total().x + _spacing.x + FitTolerance) / step, 1, float(count)));
  }
  return {columns, DivideRoundingUp(count, columns)};
}

Vec2 GridLayout::SizeOf(glm::ivec2 shape) const {
  return shape.x == 0 ? Vec2(0) : Vec2(shape) * (_cellSize + _spacing) - _spacing;
}

}  // namespace sprout
