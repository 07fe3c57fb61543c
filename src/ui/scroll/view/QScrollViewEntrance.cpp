#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {

QStaggerConfig QScrollViewBase::CreateStaggerConfig() const {
  return {.StaggerDuration = _staggerTotalDuration,
          .SequenceEase = _staggerSequenceEase,
          .CellDuration = _staggerCellDuration,
          .CellEase = _staggerCellEase,
          .EnableOffset = _enableStaggerOffset,
          .OffsetY = _staggerOffsetY};
}

void QScrollViewBase::StartEntrance() {
  UpdateContentTransform();
  const QScrollRange range = _layoutEngine.GetVisibleRange(_scrollOffset, AvailableViewportSize(), /*buffer=*/0);
  if (!range.IsValid()) return RefreshVisibleRange();
  _entranceConfig = CreateStaggerConfig();
  if (const std::string complaint = _entranceConfig.Validate(); !complaint.empty()) {
    Log::Warning("{}", complaint);
    return RefreshVisibleRange();
  }
  _entranceDelays = QStaggerHelper::CalculateDelays(range.Last - range.First + 1, _entranceConfig.StaggerDuration,
                                                    _entranceConfig.SequenceEase);
  _entranceIndex = range.First;
  _entranceLastIndex = range.Last;
  _entranceTimer = 0;
  // No refresh need follow an entrance, and the bar would go on showing the old list.
  UpdateScrollbar();
  SetState(QScrollState::Entrancing);
}

void QScrollViewBase::UpdateEntrance(float deltaTime) {
  if (_entranceDelays.empty()) return;
  _entranceTimer += deltaTime;
  while (_entranceIndex <= _entranceLastIndex) {
    const int first = _entranceLastIndex + 1 - int(_entranceDelays.size());
    if (_entranceTimer < _entranceDelays[_entranceIndex - first]) return;
    const int index = _entranceIndex++;
    const int key = _dataSource->GetKeyAt(index);
    if (key < 0) continue;
    const Ref<IQScrollAnyCell> cell = _recycler->CreateCell(key, index, *_dataSource, _layoutEngine);
    if (!cell || !_staggerAnimator) continue;
    _staggerAnimator->PlayCell(cell->GetNode(), _recycler->GetCellEffects(*cell), _entranceConfig);
  }
  ClearEntranceState();
  SetState(QScrollState::Idle);
}

void QScrollViewBase::FinishEntrance() {
  if (_state != QScrollState::Entrancing) return;
  if (_staggerAnimator) _staggerAnimator->StopAll();
  ClearEntranceState();
  RefreshVisibleRange();
  SetState(QScrollState::Idle);
}

void QScrollViewBase::ClearEntranceState() {
  _entranceDelays.clear();
  _entranceConfig = {};
  _entranceTimer = 0;
  _entranceIndex = 0;
  _entranceLastIndex = -1;
}

}  // namespace sprout
