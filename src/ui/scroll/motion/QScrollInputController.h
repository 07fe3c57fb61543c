#pragma once

#include "engine/input/Handlers.h"
#include "ui/scroll/model/QScrollTypes.h"

namespace sprout {

// The event with its position in the viewport's own units, y up, so that a list follows the pointer at any scale.
PointerEvent InViewport(const Node& viewport, PointerEvent event);

// Turns drags and wheel steps into changes of a scroll offset, and the end of a drag into a velocity.
class QScrollInputController {
 public:
  QScrollDirection Direction = QScrollDirection::Vertical;
  float ScrollWheelSensitivity = 40;
  bool InvertScrollWheel = false;
  // The release velocity is the average over at most this many seconds.
  float VelocitySampleWindow = 0.1f;
  bool InvertDrag = false;

  void OnBeginDrag(const PointerEvent& event);
  float OnDrag(const PointerEvent& event);
  float OnEndDrag(const PointerEvent& event) const;
  float OnScroll(const PointerEvent& event) const;

 private:
  float ToOffset(float pointerMovement) const;

  Vec2 _lastPointerPosition{0};
  float _accumulatedDelta = 0;
  float _sampleStartTime = 0;
};

}  // namespace sprout
