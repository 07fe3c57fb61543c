/*
 * Turns pointer events into a pressed look and decides whether a tap counts. The handlers keep two
 * flags, held and hovered; while both are set the face stays at full depth, and once either clears
 * a routine raises it frame by frame. Derived controls call TakeTap from their own handlers and
 * act only when it returns true.
 */
#include "engine/ui/controls/Control.h"

#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace sprout {
namespace {

// The time from full depth to rest: a frame of 0.02 s takes 0.2 off the depth, so five such frames
// bring the face up.
constexpr float RiseSeconds = 0.1f;

struct TapListeners {
  Signal<> Tapped;
};

}  // namespace

Signal<>& Control::AnyTapped() {
  return Singletons::Get<TapListeners>().Tapped;
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  if (!interactable) _held = false;
  ShowInteractable();
}

bool Control::AcceptsInput() const {
  return _interactable && IsActiveAndEnabled() && AlphaGroup::AllowsInteraction(GetNode());
}

bool Control::TakeTap() const {
  if (!AcceptsInput()) return false;
  if (!_silent) AnyTapped().Emit();
  return true;
}

void Control::OnPointerDown(const PointerEvent&) {
  _held = AcceptsInput();
  // Set here too, so that a press counts even when no enter event came before it.
  _hovered = true;
  AnimatePress();
}

void Control::OnPointerUp(const PointerEvent&) {
  _held = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
  _hovered = true;
  AnimatePress();
}

void Control::OnPointerExit(const PointerEvent&) {
  _hovered = false;
}

void Control::OnEnable() {
  // An interactable control is skipped, so that enabling it does not add an AlphaGroup for
  // nothing.
  if (!_interactable) ShowInteractable();
}

void Control::OnDisable() {
  _held = false;
  _animation.Stop();
  // With the routine stopped, nothing else would raise the face, so it goes back to rest at once.
  if (_depth > 0) ShowDepth(0);
}

void Control::ShowInteractable() {
  if (_greysOut) GetNode().GetOrAddComponent<AlphaGroup>()->SetGrey(_interactable ? 0 : 1);
}

void Control::AnimatePress() {
  if (!IsPressed()) return;
  // The depth must be set before the routine starts, since its loop ends at once at depth 0. A
  // routine still running from an earlier press simply carries on.
  ShowDepth(1);
  if (!_animation.IsRunning()) _animation = StartRoutine(FollowPress());
}

// Down at once, so that the shortest tap is seen, and up smoothly.
Routine Control::FollowPress() {
  while (_depth > 0) {
    co_await NextFrame();
    if (!IsPressed()) ShowDepth(MoveTowards(_depth, 0, Time::UnscaledDelta() / RiseSeconds));
  }
}

void Control::ShowDepth(float depth) {
  if (_face) {
    // The resting place is read only on leaving depth 0; at any other depth the face is already
    // displaced, and the error would add up.
    if (_depth == 0) {
      _restPosition = _face->AnchoredPosition();
      _restScale = _face->LocalScale();
    }
    _face->SetAnchoredPosition(_restPosition - Vec2(0, _sink * depth));
    _face->SetLocalScale(_restScale * Lerp(1.0f, _pressedScale, depth));
  }
  _depth = depth;
  const Ref<Graphic> tinted = _tinted ? _tinted : (_face ? *_face : GetNode()).GetComponent<Graphic>();
  if (tinted) tinted->SetTint(Lerp(Color::White(), _pressedTint, depth));
}

}  // namespace sprout
