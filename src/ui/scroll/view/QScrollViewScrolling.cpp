#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {
namespace {

constexpr float SmallestResize = 0.1f;
// An adaptive snap begins below this share of the speed that would cover its distance in its duration.
constexpr float SnapSpeedShare = 0.6f;
constexpr float SmallestAnimatedSnap = 0.5f;
constexpr float FullSnapDistance = 50;
constexpr float ShortestSnap = 0.1f;

}  // namespace

float QScrollViewBase::MinScrollOffset() const {
  return _layoutEngine.GetMinScrollOffset(AvailableViewportSize(), _anchorOffset);
}

float QScrollViewBase::MaxScrollOffset() const {
  return _layoutEngine.GetMaxScrollOffset(AvailableViewportSize(), _anchorOffset, _enableEndLimit, _endAnchorOffset);
}

void QScrollViewBase::OnBeginDrag(const PointerEvent& event) {
  if (!_isInitialized) return;
  FinishEntrance();
  StopMotion();
  _inputController.OnBeginDrag(InViewport(*_viewport, event));
  SetState(QScrollState::Dragging);
}

void QScrollViewBase::OnDrag(const PointerEvent& event) {
  if (_isInitialized) MoveTo(OffsetAfter(_inputController.OnDrag(InViewport(*_viewport, event))));
}

void QScrollViewBase::OnEndDrag(const PointerEvent& event) {
  if (!_isInitialized) return;
  // New data may have come during the drag, and leaving that state would leave its cells unmade.
  FinishEntrance();
  _velocity = _enableInertia ? _inputController.OnEndDrag(event) : 0;
  if (_movementType == QScrollMovementType::Elastic && IsOverscrolled()) {
    CheckBounceBack();
  } else if (_enableInertia && std::abs(_velocity) > _physicsController.MinVelocityThreshold) {
    SetState(QScrollState::Inertia);
  } else {
    TrySnapToNearest();
  }
}

void QScrollViewBase::OnScroll(const PointerEvent& event) {
  if (!_isInitialized) return;
  FinishEntrance();
  const float offset = OffsetAfter(_inputController.OnScroll(event));
  if (_movementType != QScrollMovementType::Elastic) return MoveTo(offset);
  MoveTo(_physicsController.ClampWithElastic(offset, MinScrollOffset(), MaxScrollOffset(), ViewportSize()));
  if (IsOverscrolled()) StartBounceBack();
}

void QScrollViewBase::OnPointerDown(const PointerEvent&) {
  if (!_isInitialized) return;
  FinishEntrance();
  if (!IsInMotion()) return;
  StopMotion();
  SetState(QScrollState::Idle);
}

void QScrollViewBase::ScrollTo(float offset, float duration) {
  if (!RequireInitialized()) return;
  FinishEntrance();
  if (duration <= 0) return JumpTo(offset);
  AnimateTo(Clamped(offset), duration);
}

void QScrollViewBase::ScrollToIndex(int index, QScrollAlignment alignment, float duration) {
  ScrollTo(CalculateScrollOffset(index, alignment), duration);
}

void QScrollViewBase::ScrollToKey(int key, QScrollAlignment alignment, float duration) {
  if (!RequireInitialized()) return;
  const int index = _dataSource->GetIndexByKey(key);
  if (index < 0) return Log::Warning("[QScrollView] ScrollToKey: Key 不存在 key={}", key);
  ScrollToIndex(index, alignment, duration);
}

void QScrollViewBase::JumpTo(float offset) {
  if (!RequireInitialized()) return;
  FinishEntrance();
  StopMotion();
  _scrollOffset = Clamped(offset);
  RefreshVisibleRange();
  SetState(QScrollState::Idle);
  OnScrollOffsetChanged.Emit(_scrollOffset);
}

void QScrollViewBase::JumpToIndex(int index, QScrollAlignment alignment) {
  JumpTo(CalculateScrollOffset(index, alignment));
}

void QScrollViewBase::StopScroll() {
  if (!RequireInitialized()) return;
  FinishEntrance();
  _velocity = 0;
  _scrollAnimator->Stop();
}

float QScrollViewBase::CalculateScrollOffset(int index, QScrollAlignment alignment) const {
  if (index < 0 || index >= Count()) return _scrollOffset;
  const float size = _layoutEngine.GetSize(_dataSource->GetKeyAt(index));
  const float atStart = _layoutEngine.GetItemTop(index) - PaddingStart();
  const float atEnd = atStart + size - AvailableViewportSize();
  switch (alignment) {
    case QScrollAlignment::Center:
      return atStart + size / 2 - AvailableViewportSize() / 2;
    case QScrollAlignment::End:
      return atEnd;
    case QScrollAlignment::Visible:
      return atStart < _scrollOffset ? atStart : std::max(atEnd, _scrollOffset);
    default:
      return atStart;
  }
}

void QScrollViewBase::OnTick() {
  if (!_isInitialized) return;
  const float deltaTime = ScrollFrameTime();
  const bool isEntering = _state == QScrollState::Entrancing;
  if (isEntering) UpdateEntrance(deltaTime);
  if (_staggerAnimator) _staggerAnimator->Update(deltaTime);
  if (isEntering) return;

  CheckViewportSizeChanged();
  if (!_scrollAnimator->IsPlaying() && IsInMotion()) {
    if (_movementType == QScrollMovementType::Elastic) {
      StepElastic(deltaTime);
    } else if (_movementType == QScrollMovementType::Clamped) {
      StepClamped(deltaTime);
    } else {
      constexpr float Far = std::numeric_limits<float>::max();
      _scrollOffset = _physicsController.UpdateInertia(_scrollOffset, _velocity, -Far, Far, deltaTime);
      EndInertiaStep();
    }
  }
  if (_reflowAnimator) _reflowAnimator->Update(deltaTime);
}

void QScrollViewBase::StepElastic(float deltaTime) {
  QScrollState reported = QScrollState::Idle;
  MoveTo(
      _physicsController.Update(_scrollOffset, _velocity, MinScrollOffset(), MaxScrollOffset(), deltaTime, reported));
  if (reported == QScrollState::Idle && _state != QScrollState::Idle) {
    TrySnapToNearest();
  } else if (_state == QScrollState::Inertia && ShouldTriggerSnap(_velocity)) {
    _velocity = 0;
    TrySnapToNearest();
  } else {
    SetState(reported);
  }
}

void QScrollViewBase::StepClamped(float deltaTime) {
  if (_state == QScrollState::BounceBack) {
    StopMotion();
    MoveTo(Clamped(_scrollOffset));
    return TrySnapToNearest();
  }
  _scrollOffset =
      _physicsController.UpdateInertia(_scrollOffset, _velocity, MinScrollOffset(), MaxScrollOffset(), deltaTime);
  if (Approximately(_scrollOffset, Clamped(_scrollOffset))) return EndInertiaStep();
  _scrollOffset = Clamped(_scrollOffset);
  _velocity = 0;
  TrySnapToNearest();
  MoveTo(_scrollOffset);
}

void QScrollViewBase::EndInertiaStep() {
  if (ShouldTriggerSnap(_velocity)) {
    _velocity = 0;
    TrySnapToNearest();
  } else if (std::abs(_velocity) < _physicsController.MinVelocityThreshold) {
    _velocity = 0;
    SetState(QScrollState::Idle);
  }
  MoveTo(_scrollOffset);
}

void QScrollViewBase::SetState(QScrollState state) {
  if (std::exchange(_state, state) != state) OnScrollStateChanged.Emit(state);
}

void QScrollViewBase::MoveTo(float offset) {
  _scrollOffset = offset;
  RefreshVisibleRange();
  OnScrollOffsetChanged.Emit(_scrollOffset);
}

void QScrollViewBase::AnimateTo(float offset, float duration) {
  _scrollAnimator->Play(_scrollOffset, offset, duration, {this, &QScrollViewBase::MoveTo},
                        {this, [this] { SetState(QScrollState::Idle); }});
  if (_scrollAnimator->IsPlaying()) SetState(QScrollState::Animating);
}

void QScrollViewBase::StopMotion() {
  _scrollAnimator->Stop();
  _physicsController.StopBounceBack();
  _velocity = 0;
}

float QScrollViewBase::OffsetAfter(float delta) const {
  if (_movementType == QScrollMovementType::Unrestricted) return _scrollOffset + delta;
  if (_movementType == QScrollMovementType::Clamped) return Clamped(_scrollOffset + delta);
  return _physicsController.ApplyElasticDrag(_scrollOffset, delta, MinScrollOffset(), MaxScrollOffset(),
                                             ViewportSize());
}

bool QScrollViewBase::IsOverscrolled() const {
  return QScrollPhysicsController::IsOverscrolled(_scrollOffset, MinScrollOffset(), MaxScrollOffset());
}

void QScrollViewBase::StartBounceBack() {
  _physicsController.StartBounceBack(_scrollOffset, MinScrollOffset(), MaxScrollOffset());
  SetState(QScrollState::BounceBack);
}

void QScrollViewBase::CheckBounceBack() {
  if (!IsOverscrolled()) return;
  _velocity = 0;
  StartBounceBack();
}

void QScrollViewBase::CheckViewportSizeChanged() {
  if (std::abs(ViewportSize() - _lastViewportSize) <= SmallestResize) return;
  _lastViewportSize = ViewportSize();
  CheckBounceBack();
  RefreshVisibleRange();
}

std::optional<float> QScrollViewBase::NearestSnapOffset() const {
  const int index = _layoutEngine.FindNearestIndex(_scrollOffset, AvailableViewportSize(), _anchorOffset);
  if (index < 0) return std::nullopt;
  return Clamped(_layoutEngine.GetScrollOffsetForItem(index, AvailableViewportSize(), _anchorOffset));
}

bool QScrollViewBase::ShouldTriggerSnap(float velocity) const {
  if (!_enableSnap) return false;
  if (!_adaptiveSnapTransition) return std::abs(velocity) < _snapVelocityThreshold;
  const float distance = std::abs(NearestSnapOffset().value_or(_scrollOffset) - _scrollOffset);
  return std::abs(velocity) < std::max(_minVelocityThreshold, distance / _snapDuration * SnapSpeedShare);
}

void QScrollViewBase::TrySnapToNearest() {
  if (const std::optional<float> target = _enableSnap ? NearestSnapOffset() : std::nullopt) {
    const float distance = std::abs(*target - _scrollOffset);
    if (distance >= SmallestAnimatedSnap) {
      const bool isShort = _adaptiveSnapTransition && distance < FullSnapDistance;
      const float shortDuration = std::max(ShortestSnap, distance / FullSnapDistance * _snapDuration);
      return AnimateTo(*target, isShort ? shortDuration : _snapDuration);
    }
    _scrollOffset = *target;
    RefreshVisibleRange();
  }
  SetState(QScrollState::Idle);
}

}  // namespace sprout
