#pragma once

#include <memory>

#include "engine/fields/Fields.h"
#include "engine/motion/Curve.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

// Which drive component ticks a tween.
enum class TweenType { Ui, Game, Scene, Other };
ENUM_NAMES(TweenType, Ui, Game, Scene, Other)

// Which tick advances a tween. Coroutine is once a frame, after every Update.
enum class UpdaterTypeEnum { Update, FixedUpdate, Coroutine };
ENUM_NAMES(UpdaterTypeEnum, Update, FixedUpdate, Coroutine)

// How a tween runs. Held by std::shared_ptr and read at every tick, so a change reaches all who share it.
struct BasilTweenOptions {
  static constexpr float DefaultDuration = 0.35f;
  static constexpr int Endless = -1;

  explicit BasilTweenOptions(sprout::TweenType type = sprout::TweenType::Game) : TweenType(type) {}

  static std::shared_ptr<BasilTweenOptions> Create(sprout::TweenType type = sprout::TweenType::Game,
                                                   float duration = DefaultDuration,
                                                   BasilEaseMethod ease = BasilEaseMethod::Linear);

  // Seconds for one pass.
  float Duration = DefaultDuration;
  // A pass goes to the end value in its first half and returns in its second.
  bool IsBack = false;
  // A pass runs from the end value to the start value.
  bool IsFlip = false;
  bool IsLoop = false;
  int LoopCount = Endless;
  // TimeCurve takes the place of EaseType.
  bool IsCustomEase = false;
  BasilEaseMethod EaseType = BasilEaseMethod::Linear;
  Curve TimeCurve = Curve::EaseInOut();
  sprout::UpdaterTypeEnum UpdaterTypeEnum = sprout::UpdaterTypeEnum::Coroutine;
  sprout::TweenType TweenType;

  bool operator==(const BasilTweenOptions&) const = default;
};

// Words in any order, as in "0.25 OutBack" or "1.2 InOutSine back loop": the duration, an ease, "back", "flip", "loop"
// or "loop:3", a TweenType, an UpdaterTypeEnum, and last of all "curve" followed by a Curve.
SPROUT_DECLARE_TEXT_FORM(BasilTweenOptions);

}  // namespace sprout
