#pragma once

#include "engine/ui/controls/Scrollbar.h"

namespace sprout {

// Moves its content within the content's parent, the viewport, by drag, fling, wheel and scrollbars. The content is
// ordinary nodes, so this is for short lists and long texts. Mask the viewport to cut it off.
class ScrollArea : public Component, public DragHandler, public WheelHandler {
 public:
  // With the new Fraction.
  Signal<Vec2> Scrolled;

  Ref<Node> Content() const { return _content; }
  // How far the viewport is from the content's left and top edges, and the most that this can be at rest.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  // These stop a fling.
  void SetOffset(Vec2 offset);
  // From (0, 0) at the top left to (1, 1) at the bottom right.
  Vec2 Fraction() const;
  void SetFraction(Vec2 fraction) { SetOffset(fraction * MaxOffset()); }
  void StopMovement() { _velocity = Vec2(0); }

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void OnWheel(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  float Glide(int axis, float offset, float seconds);
  void MoveTo(Vec2 offset);
  void UpdateScrollbars();
  Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }
  // The pointer in the viewport, with y down like an offset.
  Vec2 PointerInViewport(const PointerEvent& event) const;

  Ref<Node> _content;
  bool _horizontal = false;
  bool _vertical = true;
  // Whether it can be pulled past its ends, to spring back.
  bool _elastic = true;
  bool _inertia = true;
  float _wheelStep = 140;
  // Hidden while the content fits.
  Ref<Scrollbar> _horizontalBar;
  Ref<Scrollbar> _verticalBar;

  bool _dragging = false;
  Vec2 _grabbedPoint{0};
  Vec2 _velocity{0};
  Vec2 _lastOffset{0};

  FIELDS_DERIVED(ScrollArea, Component, (_content, Required), _horizontal, _vertical, _elastic, _inertia, _wheelStep,
                 _horizontalBar, _verticalBar)
};

}  // namespace sprout
