/*
 * Forwards a cell's binding, recycling and selection to its logic component, and does nothing
 * without one.
 */
#include "ui/scroll/cells/QCommonScrollCell.h"

namespace sprout {

void QCommonScrollCell::OnBindData(const ScrollItem& item, int index) {
  if (!_cellLogic) return;
  // Recycling leaves the flag set, so a reused cell skips OnInit.
  if (!std::exchange(_isInitialized, true)) _cellLogic->OnInit();
  // Key and index are set first, so OnBindData can read them.
  _cellLogic->Key = CurrentKey();
  _cellLogic->Index = index;
  _cellLogic->OnBindData(item, index);
}

void QCommonScrollCell::OnRecycleCell() {
  if (!_cellLogic) return;
  _cellLogic->IsSelected = false;
  _cellLogic->OnRecycle();
}

void QCommonScrollCell::OnSelectedChanged(bool selected) {
  if (!_cellLogic) return;
  _cellLogic->IsSelected = selected;
  _cellLogic->OnSelectedChanged(selected);
}

}  // namespace sprout
