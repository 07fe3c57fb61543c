#pragma once

#include <span>
#include <vector>

#include "engine/fields/TextForm.h"

namespace sprout {

// A function of time drawn through keys as a Hermite spline. It is level before its first key and after its last.
class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
    // Value per unit of time, on arriving and on leaving.
    float InSlope = 0;
    float OutSlope = 0;

    bool operator==(const Key&) const = default;
  };

  // With no keys, it is 0 everywhere.
  Curve() = default;
  // Throws std::invalid_argument unless the keys are in order of time.
  explicit Curve(std::vector<Key> keys);

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

  float Evaluate(float time) const;
  std::span<const Key> Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> _keys;
};

// Keys in order of time, as in "0:0 0.3:1.2 1:1": a smooth curve that is level at its ends, peaks and dips. With
// "linear" in front the keys are joined by straight lines. A key may give its slope, or both ("0:0:2", "1:1:0:3").
// Values alone are spread evenly from 0 to 1, so "1" is constant and "0 1 0" swells and dies.
SPROUT_DECLARE_TEXT_FORM(Curve);

}  // namespace sprout
