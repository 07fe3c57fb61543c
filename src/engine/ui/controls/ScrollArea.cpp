/*
 * Treats the content's position as an offset that grows rightwards and downwards, and scrolls by
 * changing it. Drag, wheel and scrollbars all end in MoveTo. LateUpdate measures the velocity
 * during a drag and lets the content glide or spring back otherwise. It also refreshes the
 * scrollbars and raises Scrolled at most once a frame, by comparing with the offset of the frame
 * before, whatever moved the content.
 */
#include "engine/ui/controls/ScrollArea.h"

#include "engine/core/Time.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

// Each is the rate of an exponential decay, per second.
constexpr float FlingFriction = 2.2f;
constexpr float OvershootFriction = 30;
constexpr float SpringBack = 14;
constexpr float VelocityTracking = 20;

constexpr float RestingSpeed = 8;
// Decay alone would never quite reach the end, so a smaller overshoot than this is dropped.
constexpr float RestingDistance = 0.5f;
// How much of a pull past the end the content follows at first.
constexpr float Slack = 0.55f;

// The content follows a pull past the end less and less, and never by a whole viewport.
float Resist(float pull, float viewport) {
  // A pull of 100 in a viewport of 100 moves the content 100 * (1 - 1 / 1.55), about 35. An empty
  // viewport gives 0, which avoids a division by zero.
  return viewport > 0 ? std::copysign(viewport * (1 - 1 / (std::abs(pull) * Slack / viewport + 1)), pull) : 0;
}

}  // namespace

Vec2 ScrollArea::Offset() const {
  const Rect viewport = _content->Parent()->LocalRect();
  const Vec2 topLeft = Vec2(_content->LocalPosition()) + _content->LocalRect().At({0, 1});
  // Local y points up, so content whose top is 30 above the viewport's top has an offset of 30. An
  // axis that does not scroll reports 0.
  return {_horizontal ? viewport.Min.x - topLeft.x : 0, _vertical ? topLeft.y - viewport.Max.y : 0};
}

Vec2 ScrollArea::MaxOffset() const {
  // Content smaller than the viewport gives 0, not a negative limit, and the flags zero the axes
  // that do not scroll.
  return glm::max(_content->Size() - _content->Parent()->Size(), Vec2(0)) * Vec2(_horizontal, _vertical);
}

void ScrollArea::SetOffset(Vec2 offset) {
  StopMovement();
  MoveTo(Clamped(offset));
}

Vec2 ScrollArea::Fraction() const {
  const Vec2 offset = Offset();
  const Vec2 most = MaxOffset();
  return {InverseLerp(0, most.x, offset.x), InverseLerp(0, most.y, offset.y)};
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  // The point of the content under the pointer. Grabbed at y 50 with offset 100 it is 150; with
  // the pointer at 30, OnDrag wants offset 120, which keeps that point under the pointer.
  _grabbedPoint = PointerInViewport(event) + Offset();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const Vec2 wanted = _grabbedPoint - PointerInViewport(event);
  const Vec2 inside = Clamped(wanted);
  const Vec2 viewport = _content->Parent()->Size();
  const Vec2 pull{Resist(wanted.x - inside.x, viewport.x), Resist(wanted.y - inside.y, viewport.y)};
  MoveTo(_elastic ? inside + pull : inside);
}

void ScrollArea::OnWheel(const PointerEvent& event) {
  // Without vertical scrolling, the ordinary wheel moves the content sideways.
  const Vec2 notches = _vertical ? Vec2(event.Wheel.x, -event.Wheel.y) : Vec2(event.Wheel.x - event.Wheel.y, 0);
  SetOffset(Offset() + notches * _wheelStep);
}

void ScrollArea::Awake() {
  // Each bar sets its own axis and passes on the other's present fraction. UpdateScrollbars sets
  // the bars silently, so this does not call itself in a circle.
  if (_horizontalBar) _horizontalBar->Changed.Add(this, [this](float x) { SetFraction({x, Fraction().y}); });
  if (_verticalBar) _verticalBar->Changed.Add(this, [this](float y) { SetFraction({Fraction().x, y}); });
}

void ScrollArea::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollArea::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // The velocity is a distance divided by this time, so a frame without time is skipped.
  if (!_content || seconds <= 0) return;
  const Vec2 before = Offset();
  if (_dragging) {
    const Vec2 measured = _inertia ? (before - _lastOffset) / seconds : Vec2(0);
    // Smooths the velocity over several frames: at 0.02 s, exp(-0.4) or about 67% of the old value
    // stays.
    _velocity = Lerp(measured, _velocity, std::exp(-VelocityTracking * seconds));
  } else {
    // Runs at rest too, so content that has shrunk is brought back within its new limits.
    MoveTo({Glide(0, before.x, seconds), Glide(1, before.y, seconds)});
  }
  UpdateScrollbars();
  const Vec2 offset = Offset();
  if (std::exchange(_lastOffset, offset) != offset) Scrolled.Emit(Fraction());
}

float ScrollArea::Glide(int axis, float offset, float seconds) {
  float& velocity = _velocity[axis];
  offset += velocity * seconds;
  const float inside = Clamp(offset, 0, MaxOffset()[axis]);
  const float overshoot = offset - inside;
  velocity *= std::exp(-(overshoot == 0 ? FlingFriction : OvershootFriction) * seconds);
  if (std::abs(velocity) < RestingSpeed) velocity = 0;
  if (!_elastic || std::abs(overshoot) < RestingDistance) return inside;
  // With an offset of 110, a limit of 100 and no velocity, a frame of 0.02 s leaves 10 *
  // exp(-0.28), so the offset becomes about 107.6.
  return inside + overshoot * std::exp(-SpringBack * seconds);
}

void ScrollArea::MoveTo(Vec2 offset) {
  const Vec2 change = (offset - Offset()) * Vec2(_horizontal, _vertical);
  // A larger offset moves the content left and up, hence the sign on x alone. Adding a difference
  // works whatever the content's anchors are.
  _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(-change.x, change.y));
}

void ScrollArea::UpdateScrollbars() {
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar>& bar = axis == 0 ? _horizontalBar : _verticalBar;
    if (!bar) continue;
    const bool needed = MaxOffset()[axis] > 0;
    bar->GetNode().SetActive(needed);
    if (!needed) continue;
    // The content is larger than the viewport here, so its size is not zero and the share is below
    // 1.
    bar->SetShare(_content->Parent()->Size()[axis] / _content->Size()[axis]);
    bar->SetValueSilently(Fraction()[axis]);
  }
}

Vec2 ScrollArea::PointerInViewport(const PointerEvent& event) const {
  return ScreenToLocal(*_content->Parent(), event.Position).value_or(Vec2(0)) * Vec2(1, -1);
}

}  // namespace sprout
