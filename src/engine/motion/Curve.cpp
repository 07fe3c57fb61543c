/*
 * Evaluates curves as cubic Hermite pieces between neighbouring keys, and reads and writes them as
 * text. Parse collects the keys first and then works out slopes for those that gave none, since a
 * slope depends on the keys on both sides. Evaluate relies on the order of time that the
 * constructor enforces.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/motion/KeyText.h"

namespace sprout {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  // Two keys at one time make a jump, which has no slope; 0 avoids the division by zero.
  return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

void ChooseSlopes(std::vector<Curve::Key>& keys, size_t index, bool isLinear) {
  Curve::Key& key = keys[index];
  const float before = index > 0 ? SlopeBetween(keys[index - 1], key) : 0;
  const float after = index + 1 < keys.size() ? SlopeBetween(key, keys[index + 1]) : 0;
  // The harmonic mean is never steep enough to carry the curve beyond a neighbouring key.
  const float smooth = before * after > 0 ? 2 * before * after / (before + after) : 0;
  // Slopes of 1 before and 3 after give a smooth slope of 2 * 1 * 3 / 4 = 1.5. At the first and
  // last keys, and where the direction turns, it is 0.
  key.InSlope = isLinear ? before : smooth;
  key.OutSlope = isLinear ? after : smooth;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  if (!std::ranges::is_sorted(_keys, {}, &Key::Time)) throw std::invalid_argument("a curve's keys are out of order");
}

Curve Curve::Constant(float value) {
  return Curve({{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
  // The outer slopes can be 0, as Evaluate never reads them.
  return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // With all slopes 0 the curve is a smoothstep: from 0 to 1, a quarter of the way gives 0.15625.
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than `time`. Where keys share a time the last of them counts, and
  // the span below is never zero.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& previous = next[-1];
  if (next == _keys.end()) return previous.Value;

  const float span = next->Time - previous.Time;
  const float gone = (time - previous.Time) / span;
  const float left = 1 - gone;
  const float level = LerpUnclamped(previous.Value, next->Value, gone * gone * (3 - 2 * gone));
  // The slopes' share vanishes at both keys, so the values there are exact. For a line from 0 to 1
  // with slopes of 1, a quarter of the way gives 0.15625 + 0.09375 = 0.25.
  return level + span * gone * left * (left * previous.OutSlope - gone * next->InSlope);
}

std::optional<Curve> TextForm<Curve>::Parse(std::string_view text) {
  std::vector<std::string> words = KeyText::Words(text);
  const bool isLinear = !words.empty() && words.front() == "linear";
  if (isLinear) words.erase(words.begin());

  std::vector<Curve::Key> keys;
  std::vector<size_t> withoutSlopes;
  for (const std::string_view word : words) {
    std::vector<float> numbers;
    for (const std::string_view part : KeyText::Parts(word)) {
      const std::optional<float> number = KeyText::Number(part);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    // A lone value gets its time from its place among the words, with "linear" already taken off.
    if (numbers.size() == 1) numbers.insert(numbers.begin(), KeyText::EvenTime(keys.size(), words.size()));
    if (numbers.size() > 4 || (!keys.empty() && numbers[0] < keys.back().Time)) return std::nullopt;
    if (numbers.size() == 2) withoutSlopes.push_back(keys.size());
    // With three numbers the last serves as both slopes. With two, the value lands in OutSlope for
    // now, and ChooseSlopes overwrites it.
    keys.push_back({numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0, numbers.back()});
  }
  for (const size_t index : withoutSlopes) {
    ChooseSlopes(keys, index, isLinear);
  }
  return Curve(std::move(keys));
}

std::string TextForm<Curve>::Format(const Curve& value) {
  std::string text;
  for (const Curve::Key& key : value.Keys()) {
    // Both slopes are written out, so reading the text back does not choose them anew, and
    // "linear" is not needed.
    KeyText::AddWord(text, fmt::format("{}:{}:{}:{}", key.Time, key.Value, key.InSlope, key.OutSlope));
  }
  return text;
}

}  // namespace sprout
