/*
 * Computes easing curves from a few base shapes, mostly in their In form. Eased picks the shape,
 * and Out and InOut derive the other forms by mirroring it. Time is taken as a fraction from 0 to
 * 1, and only Spring clamps it.
 */
#include "engine/motion/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace sprout {
namespace {

// InOut halves the height of its shape, and with it the overshoot, so InOutBack starts from a
// larger one: 1.70158 becomes about 2.59.
constexpr float InOutOvershootFactor = 1.525f;
// The time that one full swing takes, as a fraction of the whole.
constexpr float ElasticPeriod = 0.3f;

float Quad(float time) {
  return time * time;
}

float Cubic(float time) {
  return time * time * time;
}

float Quart(float time) {
  return Quad(Quad(time));
}

float Quint(float time) {
  return Quart(time) * time;
}

float Sine(float time) {
  return 1 - std::cos(time * Pi / 2);
}

float Expo(float time) {
  return std::exp2(10 * (time - 1));
}

float Circ(float time) {
  // Past time 1 the difference is negative and its root would be NaN; the shape stays at 1
  // instead.
  return 1 - std::sqrt(std::max(0.0f, 1 - time * time));
}

float Elastic(float time) {
  // The formula does not start at zero: at time 0 it gives about -0.0005. The quarter period in
  // the sine's phase makes it land on 1 at the end.
  if (time == 0 || time == 1) return time;
  return -Expo(time) * std::sin((time - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
}

// Four parabolas, each a quarter as high as the one before.
float Bounces(float time) {
  // This is Span squared, so the first parabola reaches 1 exactly at 1 / Span. Each later one is
  // centred between its two landings and raised to touch 1 at both: at 1 / Span the second gives
  // 0.25 + 0.75.
  constexpr float Steepness = 7.5625f;
  constexpr float Span = 2.75f;
  if (time < 1 / Span) return Steepness * Quad(time);
  if (time < 2 / Span) return Steepness * Quad(time - 1.5f / Span) + 0.75f;
  if (time < 2.5f / Span) return Steepness * Quad(time - 2.25f / Span) + 0.9375f;
  return Steepness * Quad(time - 2.625f / Span) + 0.984375f;
}

float Bounce(float time) {
  // Bounces is already the Out form, so here the mirroring goes the other way, and OutBounce uses
  // Bounces directly.
  return 1 - Bounces(1 - time);
}

float Spring(float time) {
  // Without the clamp, a time beyond 1 would raise a negative number to the power 2.2, which is
  // NaN. The swing is zero at both ends, so the shape runs from 0 to 1, yet halfway it is already
  // at about 1.05.
  const float gone = Clamp01(time);
  const float left = 1 - gone;
  const float swing = std::sin(gone * Pi * (0.2f + 2.5f * Cubic(gone))) * std::pow(left, 2.2f);
  return (swing + gone) * (1 + 1.2f * left);
}

auto Back(float overshoot) {
  // Below zero until time reaches overshoot / (1 + overshoot), about 0.63 for the default.
  return [overshoot](float time) { return time * time * (time + overshoot * (time - 1)); };
}

// Each family is given by its In form, from which the other two follow by mirroring.
float Out(auto in, float time) {
  // Time and progress are both turned round: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - time);
}

float InOut(auto in, float time) {
  // The halves meet at 0.5 because the shapes reach 1 at time 1. For Quad, 0.25 gives 0.125 and
  // 0.75 gives 0.875.
  return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace

float Eased(Ease ease, float time, float overshoot) {
  // clang-format off
  switch (ease) {
    case Ease::Linear:       return time;
    case Ease::Spring:       return Spring(time);
    case Ease::InBack:       return Back(overshoot)(time);
    case Ease::OutBack:      return Out(Back(overshoot), time);
    case Ease::InOutBack:    return InOut(Back(overshoot * InOutOvershootFactor), time);
    case Ease::InQuad:       return Quad(time);
    case Ease::OutQuad:      return Out(Quad, time);
    case Ease::InOutQuad:    return InOut(Quad, time);
    case Ease::InCubic:      return Cubic(time);
    case Ease::OutCubic:     return Out(Cubic, time);
    case Ease::InOutCubic:   return InOut(Cubic, time);
    case Ease::InQuart:      return Quart(time);
    case Ease::OutQuart:     return Out(Quart, time);
    case Ease::InOutQuart:   return InOut(Quart, time);
    case Ease::InQuint:      return Quint(time);
    case Ease::OutQuint:     return Out(Quint, time);
    case Ease::InOutQuint:   return InOut(Quint, time);
    case Ease::InSine:       return Sine(time);
    case Ease::OutSine:      return Out(Sine, time);
    case Ease::InOutSine:    return InOut(Sine, time);
    case Ease::InExpo:       return Expo(time);
    case Ease::OutExpo:      return Out(Expo, time);
    case Ease::InOutExpo:    return InOut(Expo, time);
    case Ease::InCirc:       return Circ(time);
    case Ease::OutCirc:      return Out(Circ, time);
    case Ease::InOutCirc:    return InOut(Circ, time);
    case Ease::InBounce:     return Bounce(time);
    case Ease::OutBounce:    return Bounces(time);
    case Ease::InOutBounce:  return InOut(Bounce, time);
    case Ease::InElastic:    return Elastic(time);
    case Ease::OutElastic:   return Out(Elastic, time);
    case Ease::InOutElastic: return InOut(Elastic, time);
  }
  // clang-format on
  return time;
}

}  // namespace sprout
