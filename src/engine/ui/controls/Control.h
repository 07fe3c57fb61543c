#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// The base of what a player can press. While pressed its face sinks and darkens; while not interactable, everything on
// its node turns grey.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  // Raised when any control takes a tap, before the tap has its effect. The game answers it with a sound.
  static Signal<>& AnyTapped();

  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable, enabled, and not shut off by an AlphaGroup.
  bool AcceptsInput() const;
  // Held down, with the pointer still over it.
  bool IsPressed() const { return _held && _hovered; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

  // Whether it accepts input; if so, the tap is announced.
  bool TakeTap() const;

 private:
  void ShowInteractable();
  void AnimatePress();
  Routine FollowPress();
  void ShowDepth(float depth);

  bool _interactable = true;
  bool _greysOut = true;
  // Its taps are not announced.
  bool _silent = false;
  // The child that answers a press by moving and shrinking. Nothing else should move it.
  Ref<Node> _face;
  float _sink = 0;
  float _pressedScale = 0.94f;
  // What darkens: by default the graphic of the face, or else of the control's own node.
  Ref<Graphic> _tinted;
  Color _pressedTint{0.88f, 0.88f, 0.92f};

  bool _held = false;
  bool _hovered = false;
  // From 0, at rest, to 1, fully pressed.
  float _depth = 0;
  Vec2 _restPosition{0};
  Vec3 _restScale{1};
  RoutineHandle _animation;

  FIELDS_DERIVED(Control, Component, _interactable, _greysOut, _silent, _face, _sink, _pressedScale, _tinted,
                 _pressedTint)
};

}  // namespace sprout
