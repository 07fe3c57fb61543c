#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace sprout {

// Gives each child one cell of a grid, in reading order. With neither count set, a row holds as many as fit.
class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Change(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
  // 0 leaves a count open. Columns hold over rows.
  void SetColumns(int columns) { Change(_columns, columns); }
  void SetRows(int rows) { Change(_rows, rows); }

  SizeWish WishedWidth() override;
  SizeWish WishedHeight(float width) override;

 private:
  void Arrange(std::span<const Ref<Node>> members) override;
  // The columns and rows of the grid when the node is so wide.
  glm::ivec2 Shape(int count, float width) const;
  Vec2 SizeOf(glm::ivec2 shape) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;
  int _rows = 0;

  FIELDS_DERIVED(GridLayout, LayoutGroup, _cellSize, _spacing, _columns, _rows)
};

}  // namespace sprout
