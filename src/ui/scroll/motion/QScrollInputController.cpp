/*
 * Turns pointer positions and wheel steps into changes of offset along the list's main axis. A
 * drag runs through OnBeginDrag, OnDrag and OnEndDrag in that order, sharing the last position and
 * the sample from which the release velocity is taken.
 */
#include "ui/scroll/motion/QScrollInputController.h"

#include "engine/core/Time.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

constexpr float ShortestSample = 0.001f;

}  // namespace

PointerEvent InViewport(const Node& viewport, PointerEvent event) {
  event.Position = ScreenToLocal(viewport, event.Position).value_or(Vec2(0));
  return event;
}

void QScrollInputController::OnBeginDrag(const PointerEvent& event) {
  _lastPointerPosition = event.Position;
  _accumulatedDelta = 0;
  _sampleStartTime = Time::Unscaled();
}

float QScrollInputController::OnDrag(const PointerEvent& event) {
  const float movement = (event.Position - _lastPointerPosition)[MainAxis(Direction)];
  _lastPointerPosition = event.Position;
  // An outdated sample is dropped whole, and this movement opens the next: 30 units gathered in
  // 0.06 s release at 500 a second.
  if (Time::Unscaled() - _sampleStartTime > VelocitySampleWindow) {
    _sampleStartTime = Time::Unscaled();
    _accumulatedDelta = 0;
  }
  _accumulatedDelta += movement;
  return ToOffset(movement);
}

float QScrollInputController::OnEndDrag(const PointerEvent&) const {
  const float elapsed = Time::Unscaled() - _sampleStartTime;
  // A release just after a sample began would divide by almost nothing.
  return elapsed <= ShortestSample ? 0 : ToOffset(_accumulatedDelta / elapsed);
}

float QScrollInputController::OnScroll(const PointerEvent& event) const {
  return ScrollWheelSensitivity * (InvertScrollWheel ? event.Wheel.y : -event.Wheel.y);
}

float QScrollInputController::ToOffset(float pointerMovement) const {
  // The offset grows as the pointer moves up or left.
  const float followed = Direction == QScrollDirection::Vertical ? pointerMovement : -pointerMovement;
  return InvertDrag ? -followed : followed;
}

}  // namespace sprout
