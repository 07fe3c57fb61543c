/*
 * Computes the punch, the angle interpolation and the shared step behind the named eases.
 */
#include "ui/tween/BasilEaseAction.h"

#include "engine/core/Math.h"

namespace sprout {

float BasilEaseAction::Punch(float amplitude, float value) {
  constexpr float Period = 0.3f;
  // At 1 the formula alone would leave a small remainder.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * Pi / Period);
}

float BasilEaseAction::Clerp(float start, float end, float value) {
  constexpr float FullTurn = 360;
  // From 350 to 10 the difference is -340, so it adds 20 * value and ends at 370, not wrapped.
  if (end - start < -FullTurn / 2) return start + ((FullTurn - start) + end) * value;
  if (end - start > FullTurn / 2) return start - ((FullTurn - end) + start) * value;
  return LerpUnclamped(start, end, value);
}

float BasilEaseAction::Along(Ease ease, float start, float end, float value) {
  return LerpUnclamped(start, end, Eased(ease, value));
}

}  // namespace sprout
