/*
 * Measures and hides the cell template, and records the index that the scroller selects.
 */
#include "ui/scroll/kit/CommonScrollView.h"

namespace sprout {

void CommonScrollView::Init() {
  if (_cell) _cell->SetActive(false);
  MeasureCell();
  Scroller().OnSelectionChanged({this, &CommonScrollView::OnSelectItem});
}

void CommonScrollView::OnSelectItem(int index) {
  // Stored before the callback, so its receiver finds the new index in the context.
  Context().SelectedIndex = index;
  OnSelectCell(index);
}

void CommonScrollView::MeasureCell() {
  const float size = _cell ? _cell->SizeDelta()[MainAxis(Scroller().Direction())] : 0;
  // Without a positive size the earlier value stays.
  if (size > 0) _cellSize = size;
}

}  // namespace sprout
