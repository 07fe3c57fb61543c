/*
 * Splits and joins the words and parts of motion texts and converts the parts, with an empty
 * optional for what cannot be read.
 */
#include "engine/motion/KeyText.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout::KeyText {

std::vector<std::string> Words(std::string_view text) {
  return SplitAtAny(text, " \t\r\n", EmptyPieces::Drop);
}

std::vector<std::string> Parts(std::string_view word) {
  return Split(word, ':');
}

std::optional<float> Number(std::string_view text) {
  const std::optional<float> number = ParseFloat(text);
  // NaN must not get through: comparisons with it are false, so the parsers' checks of key order
  // would miss it.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const std::optional<int64_t> value = TypeOf<Ease>().ValueOf(name);
  if (!value) return std::nullopt;
  return static_cast<Ease>(*value);
}

float EvenTime(size_t index, size_t count) {
  // Three keys get 0, 0.5 and 1. A single key gets 0, which avoids dividing by zero.
  return count > 1 ? float(index) / float(count - 1) : 0;
}

void AddWord(std::string& text, std::string_view word) {
  if (!text.empty()) text += ' ';
  text += word;
}

}  // namespace sprout::KeyText
