#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "ui/scroll/model/QScrollLayoutEngine.h"
#include "ui/scroll/motion/QScrollInputController.h"
#include "ui/scroll/motion/QScrollPhysicsController.h"

namespace sprout {

// The lengths of a line of equal slots, in canvas units.
struct SlotMetrics {
  float Size = 100;
  float Spacing = 0;
  float PaddingHead = 0;
  float PaddingTail = 0;
};

// Moves a line of equal slots through a viewport by drag, fling and wheel. It moves no nodes: a SlotList listens to it.
// A position counts slots, and is 0 when the first lies at the head padding.
class SlotScroller : public Component, public DragHandler, public WheelHandler {
 public:
  // Each replaces the handler before it. A selection is reported when a snap picks its slot.
  void OnValueChanged(Callback<float> handler) { _onValueChanged = std::move(handler); }
  void OnSelectionChanged(Callback<int> handler) { _onSelectionChanged = std::move(handler); }
  void OnViewportResized(Callback<> handler) { _onViewportResized = std::move(handler); }

  QScrollDirection Direction() const { return _direction; }
  float ViewportSize() const { return Viewport().Size()[MainAxis(_direction)]; }
  void SetDraggable(bool draggable) { _draggable = draggable; }
  // These two keep the offset, as far as the new limits allow, and report nothing.
  void SetMetrics(const SlotMetrics& metrics);
  void SetTotalCount(int count);

  float Position() const { return _offset / Pitch(); }
  // The slots that reach into the viewport.
  QScrollRange VisibleSlots() const;
  // Where a slot's middle is: 0 at the viewport's start, 1 at its end.
  float MiddleOf(int slot) const;

  // `alignment` places the slot between the paddings: 0 at the head, 1 at the tail.
  void JumpTo(int slot, float alignment = 0);
  void ScrollTo(int slot, float duration, Ease ease, float alignment = 0);

  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Journey {
    float From = 0;
    float To = 0;
    float Duration = 0;
    Ease Curve = Ease::Linear;
    float Elapsed = 0;
  };

  void Update() override;
  void Glide(float seconds);
  void Travel(float seconds);
  void SnapTo(int slot);
  void Halt(QScrollState state = QScrollState::Idle);
  void MoveTo(float offset);
  void KeepWithinLimits();
  const Node& Viewport() const { return _viewport ? *_viewport : GetNode(); }
  float Pitch() const { return std::max(_metrics.Size + _metrics.Spacing, 1.0f); }
  float Available() const { return ViewportSize() - _metrics.PaddingHead - _metrics.PaddingTail; }
  float MaxOffset() const;
  float OffsetOf(int slot, float alignment) const;
  int NearestSlot(float offset) const { return _layout.FindNearestIndex(offset, Available(), 0); }

  // By default its own node.
  Ref<Node> _viewport;
  QScrollDirection _direction = QScrollDirection::Vertical;
  // The share of its speed that a fling loses in a sixtieth of a second.
  float _decelerationRate = 0.05f;
  float _wheelStep = 140;
  // It comes to rest on a slot, and a notch of the wheel moves by one.
  bool _snap = false;
  float _snapDuration = 0.3f;

  Callback<float> _onValueChanged;
  Callback<int> _onSelectionChanged;
  Callback<> _onViewportResized;
  SlotMetrics _metrics;
  QScrollLayoutEngine _layout;
  QScrollInputController _input;
  QScrollPhysicsController _physics;
  QScrollState _state = QScrollState::Idle;
  Journey _journey;
  float _offset = 0;
  float _velocity = 0;
  float _measuredViewportSize = 0;
  bool _draggable = true;

  FIELDS_DERIVED(SlotScroller, Component, _viewport, _direction, _decelerationRate, _wheelStep, _snap, _snapDuration)
};

}  // namespace sprout
