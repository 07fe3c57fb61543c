#include "ui/scroll/kit/ScrollCells.h"

namespace sprout {

void ScrollCell::Initialize() {
  if (_cellLogic) _cellLogic->OnInit(Context());
}

void ScrollCell::UpdateContent(const ScrollItem& item) {
  if (!_cellLogic) return;
  _cellLogic->Index = Index;
  _cellLogic->OnUpdateData(item, Index);
}

void ScrollCell::UpdatePosition(float position, float) {
  if (_cellLogic) _cellLogic->OnUpdatePosition(position, 0);
  if (_cellLogic && _cellLogic->IsCustomPositionAnim()) return;
  if (_isHorizontal) {
    AnchorAt(MainAxis(QScrollDirection::Horizontal), _scaleOffset * position - _positionOffset);
  } else {
    AnchorAt(MainAxis(QScrollDirection::Vertical), (1 - position) * _scaleOffset + _positionOffset);
  }
}

void CommonScrollCell::UpdateContent(const ScrollItem& item) {
  _hasSelected = Context()->CurSelectedIndex() == Index;
  ScrollCell::UpdateContent(item);
}

void CommonScrollCell::RefreshCell(const ScrollItem& data) {
  if (CellLogic()) CellLogic()->OnRefresh(data);
}

void CommonGridCell::UpdateContent(const ScrollItem& item) {
  _hasSelected = Context()->CurSelectedIndex() == Index;
  _cellLogic->OnUpdateData(item, Index);
}

void CommonGridCell::SetGridPosition(int row, int column) {
  _cellLogic->CellRowIndex = row;
  _cellLogic->CellColIndex = column;
  _cellLogic->Index = Index;
  SlotGridCell::SetGridPosition(row, column);
}

void CommonGridCell::UpdatePosition(float position, float localPosition) {
  _cellLogic->OnUpdatePosition(position, localPosition);
  if (!_cellLogic->IsCustomPositionAnim()) SlotGridCell::UpdatePosition(position, localPosition);
}

void CommonGridCell::SetVisible(bool visible) {
  SlotGridCell::SetVisible(visible);
  _cellLogic->OnSetVisible(visible);
}

}  // namespace sprout
