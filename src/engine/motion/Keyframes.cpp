/*
 * Evaluates values that change from key to key, and reads and writes them as text. Both lookups
 * search for the first key later than the given time, and so need the keys in order, which Parse
 * checks but a caller that fills Keys directly must see to. Evaluate blends between the keys on
 * either side and leaves the rest to StepAt.
 */
#include "engine/motion/Keyframes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/motion/KeyText.h"

namespace sprout {
namespace {

template <class T>
std::optional<T> ParseValue(std::string_view text) {
  // A float has its own branch, which refuses infinities and NaN through KeyText::Number.
  if constexpr (std::same_as<T, float>) {
    return KeyText::Number(text);
  } else {
    return TextForm<T>::Parse(text);
  }
}

template <class T>
std::string FormatValue(const T& value) {
  if constexpr (std::same_as<T, float>) {
    return fmt::format("{}", value);
  } else {
    return TextForm<T>::Format(value);
  }
}

template <class T>
std::optional<typename Keyframes<T>::Key> ParseKey(std::string_view word, float evenTime) {
  const std::vector<std::string> parts = KeyText::Parts(word);
  // The number of parts decides what each means: "2" is a value, "0.5:2" has a time before it, and
  // "0.5:2:OutQuad" an ease after it.
  const bool hasTime = parts.size() > 1;
  const bool hasEase = parts.size() > 2;
  const std::optional<float> time = hasTime ? KeyText::Number(parts[0]) : evenTime;
  const std::optional<T> value = ParseValue<T>(parts[hasTime ? 1 : 0]);
  const std::optional<Ease> ease = hasEase ? KeyText::EaseNamed(parts[2]) : std::nullopt;
  // An ease that is given but unknown fails the whole key, rather than passing for one that was
  // left out.
  if (!time || !value || hasEase != ease.has_value() || parts.size() > 3) return std::nullopt;
  return {{*time, *value, ease}};
}

}  // namespace

template <class T>
T Keyframes<T>::Evaluate(float time, Ease ease) const {
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  // Before the first key, from the last one on, and with no keys at all, there is nothing to
  // blend.
  if (next == Keys.begin() || next == Keys.end()) return StepAt(time);
  const Key& previous = next[-1];
  // The ease belongs to the key being approached. From 0 at time 0 to 10 at time 1 with InQuad,
  // time 0.5 gives a progress of 0.25 and so 2.5.
  const float progress = Eased(next->Arrival.value_or(ease), InverseLerp(previous.Time, next->Time, time));
  // Eases that overshoot may carry numbers and vectors past a key, but would push a colour's
  // channels beyond those of its two keys.
  return LerpUnclamped(previous.Value, next->Value, std::same_as<T, Color> ? Clamp01(progress) : progress);
}

template <class T>
T Keyframes<T>::StepAt(float time) const {
  if (Keys.empty()) return T{};
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  // Where keys share a time the last of them wins, so a jump has its new value at that very
  // moment.
  return next == Keys.begin() ? next->Value : next[-1].Value;
}

template <class T>
std::optional<Keyframes<T>> TextForm<Keyframes<T>>::Parse(std::string_view text) {
  const std::vector<std::string> words = KeyText::Words(text);
  Keyframes<T> frames;
  for (const std::string_view word : words) {
    const auto key = ParseKey<T>(word, KeyText::EvenTime(frames.Keys.size(), words.size()));
    // An equal time is let through, for jumps. EndTime is 0 while there are no keys, so a first
    // key with a negative time is refused.
    if (!key || key->Time < frames.EndTime()) return std::nullopt;
    frames.Keys.push_back(*key);
  }
  return frames;
}

template <class T>
std::string TextForm<Keyframes<T>>::Format(const Keyframes<T>& value) {
  std::string text;
  for (const auto& key : value.Keys) {
    KeyText::AddWord(text, fmt::format("{}:{}", key.Time, FormatValue(key.Value)));
    // A key without an ease is written without one, so that after reading it back Evaluate's
    // `ease` still applies to it.
    if (key.Arrival) text += ':' + EnumName(*key.Arrival);
  }
  return text;
}

// The member templates are defined here and not in the header, so a further value type needs its
// own lines below, or its users will not link.
template struct Keyframes<float>;
template struct Keyframes<Vec2>;
template struct Keyframes<Vec3>;
template struct Keyframes<Color>;
template struct TextForm<Keyframes<float>>;
template struct TextForm<Keyframes<Vec2>>;
template struct TextForm<Keyframes<Vec3>>;
template struct TextForm<Keyframes<Color>>;

}  // namespace sprout
