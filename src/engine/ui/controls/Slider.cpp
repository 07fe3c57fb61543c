/*
 * Keeps a value within a range and places the fill and the handle by its fraction. Presses and
 * drags turn the pointer's place on the track into a value, which goes through SetValue.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Numbers.h"

namespace sprout {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after rounding and clamping, so a drag that stays on one whole number raises nothing.
  if (_value != before) Changed.Emit(_value);
}

void Slider::SetValueSilently(float value) {
  _value = Clamp(_wholeNumbers ? RoundHalfToEven(value) : value, _minValue, _maxValue);
  if (_fill) PlaceOnTrack(*_fill, _direction, 0, Fraction());
  if (_handle) PlaceOnTrack(*_handle, _direction, Fraction(), Fraction());
}

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = minValue;
  _maxValue = maxValue;
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // The tap is announced once, at the press; the drags that follow are silent.
  if (TakeTap()) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Node> runner = _handle ? _handle : _fill;
  if (!runner || !AcceptsInput()) return;
  if (const std::optional<float> fraction = FractionOnTrack(*runner, _direction, event.Position)) {
    SetValue(Lerp(_minValue, _maxValue, *fraction));
  }
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueSilently(_value);
}

}  // namespace sprout
