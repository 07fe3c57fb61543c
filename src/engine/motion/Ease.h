#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The shapes in which a value can travel from 0 to 1. Back, Elastic and Spring overshoot.
// clang-format off
enum class Ease {
  Linear, Spring,
  InBack, OutBack, InOutBack,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};
// clang-format on
ENUM_NAMES(Ease, Linear, Spring, InBack, OutBack, InOutBack, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo,
           InOutExpo, InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic)

// Carries the Back eases a tenth beyond their goal.
inline constexpr float DefaultOvershoot = 1.70158f;

// The progress after the fraction `time`, which is not clamped. An unknown ease is linear. The Expo eases are pure
// exponentials, and so miss their flat ends by a thousandth.
float Eased(Ease ease, float time, float overshoot = DefaultOvershoot);

}  // namespace sprout
