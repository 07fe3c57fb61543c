#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {

void QScrollViewBase::BindDataSource(std::shared_ptr<IQScrollKeys> dataSource) {
  FinishEntrance();
  UnbindDataSourceEvents();
  _dataSource = std::move(dataSource);
  BindDataSourceEvents();
  RestartFromDataSource();
  RefreshVisibleRange();
}

void QScrollViewBase::HandleDataReset() {
  FinishEntrance();
  RestartFromDataSource();
  _lastViewportSize = ViewportSize();
  if (_enableStagger && Count() > 0) {
    StartEntrance();
  } else {
    RefreshVisibleRange();
  }
}

// The order matters: a stopped animation lands on its target and refreshes, for which the layout must be the new one.
void QScrollViewBase::RestartFromDataSource() {
  _layoutEngine.Rebuild(*_dataSource);
  StopMotion();
  _scrollOffset = MinScrollOffset();
  _recycler->RecycleAll();
}

void QScrollViewBase::HandleDataInserted(int index, int key) {
  const auto oldPositions = BeginDataChange();
  _layoutEngine.NotifyInserted(index, key);
  ShowLayoutChange(oldPositions);
}

void QScrollViewBase::HandleDataRemoved(int index, int key) {
  const auto oldPositions = BeginDataChange();
  if (_selectionController) _selectionController->Deselect(key);
  _layoutEngine.NotifyRemoved(index, key);
  ShowLayoutChange(oldPositions);
}

void QScrollViewBase::HandleDataMoved(int fromIndex, int toIndex, int) {
  const auto oldPositions = BeginDataChange();
  _layoutEngine.NotifyMoved(fromIndex, toIndex);
  ShowLayoutChange(oldPositions);
}

void QScrollViewBase::HandleDataReplaced(int index, int key) {
  FinishEntrance();
  _recycler->UpdateCellData(key, index, *_dataSource);
}

void QScrollViewBase::RequestSizeByKey(int key, float size, bool animate) {
  if (!RequireInitialized()) return;
  if (!_dataSource->ContainsKey(key)) return Log::Warning("[QScrollView] RequestSizeByKey: Key 不存在 key={}", key);
  const auto oldPositions = animate ? RecordCellPositions() : std::nullopt;
  _layoutEngine.SetSize(key, size);
  ShowLayoutChange(oldPositions);
}

void QScrollViewBase::RequestSizeByIndex(int index, float size, bool animate) {
  if (index < 0 || index >= Count()) return Log::Warning("[QScrollView] RequestSizeByIndex: 索引越界 index={}", index);
  RequestSizeByKey(_dataSource->GetKeyAt(index), size, animate);
}

std::optional<QReflowAnimator::Positions> QScrollViewBase::BeginDataChange() {
  FinishEntrance();
  StopAllAnimationsToEnd();
  return RecordCellPositions();
}

std::optional<QReflowAnimator::Positions> QScrollViewBase::RecordCellPositions() const {
  if (!_reflowAnimator) return std::nullopt;
  return _reflowAnimator->RecordCellPositions(*_recycler);
}

void QScrollViewBase::ShowLayoutChange(const std::optional<QReflowAnimator::Positions>& oldPositions) {
  CheckBounceBack();
  RefreshVisibleRange();
  // A size request leaves animations running, and they must not end at the old places.
  if (_staggerAnimator) _staggerAnimator->Retarget();
  if (_reflowAnimator) _reflowAnimator->Retarget();
  if (oldPositions) _reflowAnimator->PlayReflow(*_recycler, *oldPositions, _layoutEngine);
}

void QScrollViewBase::StopAllAnimationsToEnd() {
  if (_staggerAnimator) _staggerAnimator->StopAll();
  if (_reflowAnimator) _reflowAnimator->StopAll();
}

void QScrollViewBase::RefreshVisibleRange() {
  if (!_isInitialized) return;
  UpdateContentTransform();
  QScrollRange range = _layoutEngine.GetVisibleRange(_scrollOffset, AvailableViewportSize(), _buffer);
  // A change of the data ends an entrance before the layout has heard of it.
  range.Last = std::min(range.Last, Count() - 1);
  if (!range.IsValid()) range = {};
  _recycler->RefreshVisibleRange(range, *_dataSource, _layoutEngine, _scrollOffset, AvailableViewportSize());
  OnVisibleRangeChanged.Emit(range.First, range.Last);
  UpdateScrollbar();
}

void QScrollViewBase::UpdateContentTransform() {
  Placement placement = _content->GetPlacement();
  placement.AnchorMin = IsVertical() ? Vec2(0, 1) : Vec2(0, 0);
  placement.AnchorMax = IsVertical() ? Vec2(1, 1) : Vec2(0, 1);
  placement.Pivot = IsVertical() ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
  placement.SizeDelta = IsVertical() ? Vec2(0, ContentSize()) : Vec2(ContentSize(), 0);
  placement.AnchoredPosition = IsVertical() ? Vec2(0, _scrollOffset) : Vec2(-_scrollOffset, 0);
  _content->SetPlacement(placement);
}

void QScrollViewBase::HandleCellBind(int key, int index, IQScrollAnyCell& cell) {
  if (_selectionController) cell.SetSelected(IsSelected(key));
  RaiseCellBind(key, index, cell);
}

void QScrollViewBase::HandleCellRecycle(int key, IQScrollAnyCell& cell) {
  if (_staggerAnimator) _staggerAnimator->Forget(cell.GetNode());
  if (_reflowAnimator) _reflowAnimator->Forget(cell.GetNode());
  RaiseCellRecycle(key, cell);
}

void QScrollViewBase::HandleCellClick(int key, int index) {
  if (_selectionController) _selectionController->HandleCellClick(key);
  SyncSelectionState();
  OnCellClick.Emit(key, index);
}

void QScrollViewBase::HandleSelectionChanged(int key, bool selected) {
  if (const Ref<IQScrollAnyCell> cell = FindLiveCell(key)) cell->SetSelected(selected);
  OnSelectionChanged.Emit(key, selected);
}

void QScrollViewBase::Select(int key) {
  if (_selectionController) _selectionController->Select(key);
  SyncSelectionState();
}

void QScrollViewBase::Deselect(int key) {
  if (_selectionController) _selectionController->Deselect(key);
  SyncSelectionState();
}

void QScrollViewBase::ClearSelection() {
  if (_selectionController) _selectionController->ClearSelection();
  SyncSelectionState();
}

void QScrollViewBase::SyncSelectionState() {
  if (_selectionController) _recycler->SyncSelectionState(_selectionController->GetSelectedKeysSet());
}

std::vector<int> QScrollViewBase::GetSelectedKeys() const {
  return _selectionController ? _selectionController->GetSelectedKeys() : std::vector<int>();
}

}  // namespace sprout
