/*
 * Lays a grid out as a list of rows, so the base view deals in rows while items and selection keep
 * their own indices. Each row is filled from the cell template and shares the view's context.
 */
#include "ui/scroll/kit/CommonGridView.h"

namespace sprout {

Ref<CommonGridCell> CommonGridView::GetCurSelectionCell() const {
  const int index = Context().SelectedIndex;
  if (index < 0) return {};
  for (const Ref<SlotCell>& row : Cells()) {
    // With 4 columns, index 9 belongs to row 2.
    if (row->IsVisible() && row->Index == SlotOf(index)) {
      return row.As<SlotGridRow>()->GetCell(index).As<CommonGridCell>();
    }
  }
  return {};
}

float CommonGridView::CellSize() const {
  return CellTemplate()->Size()[MainAxis(Scroll ? Scroll->Direction() : QScrollDirection::Vertical)];
}

Ref<SlotCell> CommonGridView::CreateCell() {
  const Ref<CommonGridCellGroup> row = Node::Create("Row", Container())->AddComponent<CommonGridCellGroup>();
  row->Join(SharedContext());
  row->Fill(*CellTemplate(), Columns());
  return row;
}

void CommonGridView::ShowSlot(SlotCell& cell) {
  auto& row = static_cast<SlotGridRow&>(cell);
  const QScrollDirection direction = Scroller().Direction();
  // The step between cells is the template's cross size plus the column spacing.
  row.Arrange(direction, CellTemplate()->Size()[CrossAxis(direction)] + _columnSpacing, HasRect());
  row.ShowItems(Items());
}

}  // namespace sprout
