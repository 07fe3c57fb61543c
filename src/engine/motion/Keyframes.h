#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fields/TextForm.h"
#include "engine/motion/Ease.h"

namespace sprout {

// Values at given times, with an ease from each to the next. For float, Vec2, Vec3 and Color.
template <class T>
struct Keyframes {
  struct Key {
    float Time = 0;
    T Value{};
    // How the value gets here from the key before.
    std::optional<Ease> Arrival;

    bool operator==(const Key&) const = default;
  };

  // In order of time. Two keys at one time make a jump.
  std::vector<Key> Keys;

  bool IsEmpty() const { return Keys.empty(); }
  float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
  // `ease` serves the keys that name none. Level beyond the ends; with no keys, zero or white.
  T Evaluate(float time, Ease ease = Ease::Linear) const;
  // The value of the last key that has been reached, with no blending.
  T StepAt(float time) const;
  bool operator==(const Keyframes&) const = default;
};

// Colours along a way from 0 to 1, as in "#FFF #FFBE2E #F0544F00" or "0:#FFF 0.8:#FFF 1:#FFFFFF00".
using Gradient = Keyframes<Color>;

// "time:value" or "time:value:Ease" for each key, apart by spaces. Values alone are spread evenly from 0 to 1.
template <class T>
struct TextForm<Keyframes<T>> {
  static std::optional<Keyframes<T>> Parse(std::string_view text);
  static std::string Format(const Keyframes<T>& value);
};

}  // namespace sprout
