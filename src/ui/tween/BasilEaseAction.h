/*
 * Offers each ease as a function of a start, an end and a progress value, for callers that want
 * the finished value. The functions named after an ease pass through Along(), which eases the
 * progress and then interpolates without clamping, so an ease that leaves the range from 0 to 1
 * carries the result beyond start or end. Punch() and Clerp() use no Ease and have formulas of
 * their own. Nothing here keeps state.
 */
#pragma once

#include "engine/motion/Ease.h"

namespace sprout {

using BasilEaseMethod = Ease;

// The engine's eases as functions from a start value to an end value.
class BasilEaseAction {
 public:
  // Gives the eased progress itself, before any start or end is applied.
  static float GetEaseAction(BasilEaseMethod easeType, float x) { return Eased(easeType, x); }

  // From 10 to 20 at 0.25 this gives 12.5. The start may be the larger one: from 20 to 10 it gives
  // 17.5.
  static float Linear(float start, float end, float value) { return Along(Ease::Linear, start, end, value); }
  static float Spring(float start, float end, float value) { return Along(Ease::Spring, start, end, value); }
  // The Back eases leave the range on purpose: InBack first dips behind the start, OutBack passes
  // the end before settling, and InOutBack does both. The receiver has to accept such values.
  static float InBack(float start, float end, float value) { return Along(Ease::InBack, start, end, value); }
  static float OutBack(float start, float end, float value) { return Along(Ease::OutBack, start, end, value); }
  static float InOutBack(float start, float end, float value) { return Along(Ease::InOutBack, start, end, value); }
  // The higher the power, the sharper the curve. Halfway from 0 to 100, InQuad gives 25, InCubic
  // 12.5, InQuart 6.25 and InQuint 3.125, while OutQuad mirrors InQuad and gives 75.
  static float InQuad(float start, float end, float value) { return Along(Ease::InQuad, start, end, value); }
  static float OutQuad(float start, float end, float value) { return Along(Ease::OutQuad, start, end, value); }
  static float InOutQuad(float start, float end, float value) { return Along(Ease::InOutQuad, start, end, value); }
  static float InCubic(float start, float end, float value) { return Along(Ease::InCubic, start, end, value); }
  static float OutCubic(float start, float end, float value) { return Along(Ease::OutCubic, start, end, value); }
  static float InOutCubic(float start, float end, float value) { return Along(Ease::InOutCubic, start, end, value); }
  static float InQuart(float start, float end, float value) { return Along(Ease::InQuart, start, end, value); }
  static float OutQuart(float start, float end, float value) { return Along(Ease::OutQuart, start, end, value); }
  static float InOutQuart(float start, float end, float value) { return Along(Ease::InOutQuart, start, end, value); }
  static float InQuint(float start, float end, float value) { return Along(Ease::InQuint, start, end, value); }
  static float OutQuint(float start, float end, float value) { return Along(Ease::OutQuint, start, end, value); }
  static float InOutQuint(float start, float end, float value) { return Along(Ease::InOutQuint, start, end, value); }
  static float InSine(float start, float end, float value) { return Along(Ease::InSine, start, end, value); }
  static float OutSine(float start, float end, float value) { return Along(Ease::OutSine, start, end, value); }
  static float InOutSine(float start, float end, float value) { return Along(Ease::InOutSine, start, end, value); }
  static float InExpo(float start, float end, float value) { return Along(Ease::InExpo, start, end, value); }
  static float OutExpo(float start, float end, float value) { return Along(Ease::OutExpo, start, end, value); }
  static float InOutExpo(float start, float end, float value) { return Along(Ease::InOutExpo, start, end, value); }
  static float InCirc(float start, float end, float value) { return Along(Ease::InCirc, start, end, value); }
  static float OutCirc(float start, float end, float value) { return Along(Ease::OutCirc, start, end, value); }
  static float InOutCirc(float start, float end, float value) { return Along(Ease::InOutCirc, start, end, value); }
  static float InBounce(float start, float end, float value) { return Along(Ease::InBounce, start, end, value); }
  static float OutBounce(float start, float end, float value) { return Along(Ease::OutBounce, start, end, value); }
  static float InOutBounce(float start, float end, float value) { return Along(Ease::InOutBounce, start, end, value); }
  // Like the Back eases, the Elastic ones swing beyond start or end.
  static float InElastic(float start, float end, float value) { return Along(Ease::InElastic, start, end, value); }
  static float OutElastic(float start, float end, float value) { return Along(Ease::OutElastic, start, end, value); }
  static float InOutElastic(float start, float end, float value) {
    return Along(Ease::InOutElastic, start, end, value);
  }

  // A swing about 0 that dies away.
  static float Punch(float amplitude, float value);
  // Between two angles in degrees, the short way round.
  static float Clerp(float start, float end, float value);

 private:
  // With an eased progress of 1.1, going from 0 to 100 gives 110. Clamping here would flatten
  // every overshoot.
  static float Along(Ease ease, float start, float end, float value);
};

}  // namespace sprout
