/*
 * Moves a scroll offset by drag, wheel, glide, jump or timed journey, with a state that says which
 * is in charge. The input handlers set state and velocity, and Update then advances the journey or
 * the glide by a frame. These movements end in MoveTo, which reports the position, whereas new
 * metrics or counts adjust the offset silently. Halt clears velocity and bounce before another
 * kind of movement takes over.
 */
#include "ui/scroll/slots/SlotScroller.h"

namespace sprout {
namespace {

// Slots a second, below which a glide gives way to a snap.
constexpr float SnapSpeed = 2;

}  // namespace

void SlotScroller::Awake() {
  // The helpers work on their own copies of these settings.
  _input.Direction = _direction;
  _input.ScrollWheelSensitivity = _wheelStep;
  _physics.DecelerationRate = _decelerationRate;
}

void SlotScroller::OnDisable() {
  // The end of the drag will not be heard, so settle when next enabled.
  if (_state == QScrollState::Dragging) Halt(QScrollState::Inertia);
}

void SlotScroller::SetMetrics(const SlotMetrics& metrics) {
  _metrics = metrics;
  // Update compares against this size, so metrics just made for a new size do not set off another
  // resize report.
  _measuredViewportSize = ViewportSize();
  // The rebuild waits for the last of the three lengths, so that it happens once and with all of
  // them.
  _layout.ConfigurePadding(metrics.PaddingHead, metrics.PaddingTail, /*rebuild=*/false);
  _layout.ConfigureSpacing(metrics.Spacing, /*rebuild=*/false);
  _layout.ConfigureDefaultItemSize(metrics.Size, /*rebuild=*/true);
  KeepWithinLimits();
}

void SlotScroller::SetTotalCount(int count) {
  _layout.Rebuild(std::max(count, 0));
  KeepWithinLimits();
}

QScrollRange SlotScroller::VisibleSlots() const {
  // At offset 0 the first slot lies a head padding into the viewport, so the range starts that
  // much earlier.
  return _layout.GetVisibleRange(_offset - _metrics.PaddingHead, ViewportSize(), /*buffer=*/0);
}

float SlotScroller::MiddleOf(int slot) const {
  // The lower bound keeps a viewport without length from causing a division by zero.
  return (_layout.GetItemTop(slot) - _offset + _metrics.Size / 2) / std::max(ViewportSize(), 1.0f);
}

void SlotScroller::JumpTo(int slot, float alignment) {
  Halt();
  MoveTo(OffsetOf(slot, alignment));
}

void SlotScroller::ScrollTo(int slot, float duration, Ease ease, float alignment) {
  if (duration <= 0) return JumpTo(slot, alignment);
  Halt(QScrollState::Animating);
  _journey = {.From = _offset, .To = OffsetOf(slot, alignment), .Duration = duration, .Curve = ease};
}

// A glide that has still to snap or spring back is left to do so, in case no drag follows.
void SlotScroller::OnDragPossible(const PointerEvent&) {
  if (_state == QScrollState::Inertia) _velocity = 0;
}

void SlotScroller::OnBeginDrag(const PointerEvent& event) {
  if (!_draggable) return;
  Halt(QScrollState::Dragging);
  _input.OnBeginDrag(InViewport(Viewport(), event));
}

void SlotScroller::OnDrag(const PointerEvent& event) {
  if (_state != QScrollState::Dragging) return;
  const float delta = _input.OnDrag(InViewport(Viewport(), event));
  MoveTo(_physics.ApplyElasticDrag(_offset, delta, 0, MaxOffset(), ViewportSize()));
}

void SlotScroller::OnEndDrag(const PointerEvent& event) {
  if (_state != QScrollState::Dragging) return;
  _state = QScrollState::Inertia;
  // Past a limit the fling is dropped, so that the list turns back instead of gliding further out.
  _velocity = QScrollPhysicsController::IsOverscrolled(_offset, 0, MaxOffset()) ? 0 : _input.OnEndDrag(event);
}

void SlotScroller::OnWheel(const PointerEvent& event) {
  const float delta = _input.OnScroll(event);
  if (!_draggable || _state == QScrollState::Dragging || delta == 0) return;
  if (_snap) {
    // Counting from the journey's end lets quick notches add up: on the way to slot 3, the next
    // one heads for slot 4 even if slot 2 is still the nearest.
    const float heading = _state == QScrollState::Animating ? _journey.To : _offset;
    return SnapTo(NearestSlot(heading) + (delta > 0 ? 1 : -1));
  }
  Halt();
  MoveTo(Clamp(_offset + delta, 0, MaxOffset()));
}

void SlotScroller::Update() {
  if (ViewportSize() != _measuredViewportSize) {
    // Stored before the call, so a handler that sets no metrics is not called again every frame
    // for the same size.
    _measuredViewportSize = ViewportSize();
    _onViewportResized();
  }
  if (_state == QScrollState::Animating) {
    Travel(ScrollFrameTime());
  } else if (_state == QScrollState::Inertia || _state == QScrollState::BounceBack) {
    Glide(ScrollFrameTime());
  }
}

void SlotScroller::Glide(float seconds) {
  // With a pitch of 100, a glide slower than 200 units a second snaps. This also brings back a
  // list released past its end, in place of a bounce.
  if (_snap && _layout.Count() > 0 && std::abs(_velocity) < SnapSpeed * Pitch()) return SnapTo(NearestSlot(_offset));
  MoveTo(_physics.Update(_offset, _velocity, 0, MaxOffset(), seconds, _state));
}

void SlotScroller::Travel(float seconds) {
  _journey.Elapsed += seconds;
  if (_journey.Elapsed < _journey.Duration) {
    const float progress = Eased(_journey.Curve, _journey.Elapsed / _journey.Duration);
    // Unclamped, so that a curve that overshoots can carry the list beyond the target for a while.
    return MoveTo(LerpUnclamped(_journey.From, _journey.To, progress));
  }
  // Halting comes before the last move, or it would cancel a journey that a listener starts in
  // answer to that move.
  Halt();
  MoveTo(_journey.To);
}

void SlotScroller::SnapTo(int slot) {
  if (_layout.Count() == 0) return;
  slot = Clamp(slot, 0, _layout.Count() - 1);
  ScrollTo(slot, _snapDuration, Ease::OutCubic);
  // There is no comparison with the last choice, so snapping back to the same slot is reported
  // again.
  _onSelectionChanged(slot);
}

void SlotScroller::Halt(QScrollState state) {
  _physics.StopBounceBack();
  _velocity = 0;
  _state = state;
}

void SlotScroller::MoveTo(float offset) {
  _offset = offset;
  _onValueChanged(Position());
}

void SlotScroller::KeepWithinLimits() {
  // The bounce aims at the old limits, and the clamp below leaves nothing to spring back from. A
  // journey goes on with its ends drawn in: if the maximum falls to 600, one from 200 to 800 now
  // ends at 600.
  _physics.StopBounceBack();
  _journey.From = std::min(_journey.From, MaxOffset());
  _journey.To = std::min(_journey.To, MaxOffset());
  _offset = Clamp(_offset, 0, MaxOffset());
}

float SlotScroller::MaxOffset() const {
  return _layout.GetMaxScrollOffset(Available(), /*anchorOffset=*/0, /*enableEndLimit=*/true, /*endAnchorOffset=*/1);
}

float SlotScroller::OffsetOf(int slot, float alignment) const {
  const int nearest = Clamp(slot, 0, _layout.Count() - 1);
  // The alignment shares out the room beside the slot, which is 400 when 500 is available and the
  // slot takes 100. Near the ends of the list the outer clamp overrules it.
  return Clamp(_layout.GetScrollOffsetForItem(nearest, Available() - _metrics.Size, alignment), 0, MaxOffset());
}

}  // namespace sprout
