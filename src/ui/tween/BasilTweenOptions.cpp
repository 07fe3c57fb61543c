/*
 * Converts tween options to and from a line of words. Parse cuts the text at "curve", gives what
 * follows to the Curve parser, and offers each word before it to a chain of small readers. One
 * word that no reader accepts fails the whole text. Format writes the curve last, since Parse
 * takes everything after that word as its description.
 */
#include "ui/tween/BasilTweenOptions.h"

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/motion/KeyText.h"

namespace sprout {
namespace {

constexpr std::string_view CurveWord = "curve";
constexpr std::string_view CountedLoopPrefix = "loop:";

// Leaves the target alone when the name is unknown, so the next reader can try the word.
template <class Enum>
bool ReadName(std::string_view word, Enum& target) {
  const std::optional<int64_t> value = TypeOf<Enum>().ValueOf(word);
  if (value) target = static_cast<Enum>(*value);
  return value.has_value();
}

bool ReadFlag(std::string_view word, std::string_view name, bool& target) {
  if (word == name) target = true;
  return word == name;
}

bool ReadDuration(std::string_view word, BasilTweenOptions& options) {
  const std::optional<float> seconds = KeyText::Number(word);
  // Zero is accepted and makes an instant pass.
  if (!seconds || *seconds < 0) return false;
  options.Duration = *seconds;
  return true;
}

bool ReadCountedLoop(std::string_view word, BasilTweenOptions& options) {
  if (!word.starts_with(CountedLoopPrefix)) return false;
  const std::optional<int> count = ParseInt(word.substr(CountedLoopPrefix.size()));
  if (!count) return false;
  options.IsLoop = true;
  options.LoopCount = *count;
  return true;
}

bool ReadWord(std::string_view word, BasilTweenOptions& options) {
  // The first reader to accept a word ends the chain. A repeated setting overwrites the earlier
  // one, so "0.2 0.5" gives 0.5.
  return ReadDuration(word, options) || ReadName(word, options.EaseType) || ReadFlag(word, "back", options.IsBack) ||
         ReadFlag(word, "flip", options.IsFlip) || ReadFlag(word, "loop", options.IsLoop) ||
         ReadCountedLoop(word, options) || ReadName(word, options.TweenType) || ReadName(word, options.UpdaterTypeEnum);
}

}  // namespace

std::shared_ptr<BasilTweenOptions> BasilTweenOptions::Create(sprout::TweenType type, float duration,
                                                             BasilEaseMethod ease) {
  auto options = std::make_shared<BasilTweenOptions>(type);
  options->Duration = duration;
  options->EaseType = ease;
  return options;
}

std::optional<BasilTweenOptions> TextForm<BasilTweenOptions>::Parse(std::string_view text) {
  BasilTweenOptions options;
  const size_t curveStart = text.find(CurveWord);
  if (curveStart != std::string_view::npos) {
    std::optional<Curve> curve = TextForm<Curve>::Parse(text.substr(curveStart + CurveWord.size()));
    if (!curve) return std::nullopt;
    options.IsCustomEase = true;
    // An empty curve keeps the default EaseInOut, though IsCustomEase is on.
    if (!curve->IsEmpty()) options.TimeCurve = std::move(*curve);
  }
  // Without a curve, curveStart is npos and substr yields the whole text.
  for (const std::string_view word : KeyText::Words(text.substr(0, curveStart))) {
    if (!ReadWord(word, options)) return std::nullopt;
  }
  return options;
}

std::string TextForm<BasilTweenOptions>::Format(const BasilTweenOptions& value) {
  std::string text = fmt::format("{} {} {} {}", value.Duration, EnumName(value.EaseType), EnumName(value.TweenType),
                                 EnumName(value.UpdaterTypeEnum));
  if (value.IsBack) text += " back";
  if (value.IsFlip) text += " flip";
  // The count is written even for an endless loop, which comes out as "loop:-1".
  if (value.IsLoop) text += fmt::format(" {}{}", CountedLoopPrefix, value.LoopCount);
  if (value.IsCustomEase) text += fmt::format(" {} {}", CurveWord, TextForm<Curve>::Format(value.TimeCurve));
  return text;
}

}  // namespace sprout
