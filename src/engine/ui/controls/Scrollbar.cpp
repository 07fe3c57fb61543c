/*
 * Keeps a value and a share, and lays the handle over the matching part of its track. A press
 * first settles where the handle is held and is then treated as a drag. Only SetValue raises
 * Changed, so an owner can follow its own state with the silent setters.
 */
#include "engine/ui/controls/Scrollbar.h"

namespace sprout {
namespace {

constexpr float SmallestShare = 0.08f;

}  // namespace

void Scrollbar::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) Changed.Emit(_value);
}

void Scrollbar::SetValueSilently(float value) {
  _value = Clamp01(value);
  // Value 0.5 with share 0.2 puts the handle from 0.4 to 0.6 of the track.
  if (_handle) PlaceOnTrack(*_handle, _direction, HandleStart(), HandleStart() + _share);
}

void Scrollbar::SetShare(float share) {
  _share = Clamp(share, SmallestShare, 1);
  SetValueSilently(_value);
}

// A press beside the handle brings the handle's middle there.
void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const float grip = FractionOnTrack(*_handle, _direction, event.Position).value_or(0) - HandleStart();
  _grip = grip >= 0 && grip <= _share ? grip : _share / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const std::optional<float> fraction = FractionOnTrack(*_handle, _direction, event.Position);
  // A full share leaves no room to move and would divide by zero. With share 0.2 and grip 0.1, a
  // pointer at 0.5 gives 0.4 / 0.8 = 0.5.
  if (fraction && _share < 1 && AcceptsInput()) SetValue((*fraction - _grip) / (1 - _share));
}

void Scrollbar::OnEnable() {
  Control::OnEnable();
  SetShare(_share);
}

}  // namespace sprout
