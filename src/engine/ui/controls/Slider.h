#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Track.h"

namespace sprout {

// A value within a range, shown by a fill and a handle and set by pressing or dragging.
class Slider : public Control, public DragHandler {
 public:
  Signal<float> Changed;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);
  // From 0 at the least value to 1 at the greatest.
  float Fraction() const { return InverseLerp(_minValue, _maxValue, _value); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnEnable() override;

 private:
  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  TrackDirection _direction = TrackDirection::Right;
  // Each runs along its own parent, and either may be left out.
  Ref<Node> _fill;
  Ref<Node> _handle;

  FIELDS_DERIVED(Slider, Control, _value, _minValue, _maxValue, _wholeNumbers, _direction, _fill, _handle)
};

}  // namespace sprout
