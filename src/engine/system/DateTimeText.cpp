/*
 * Writes and reads a DateTime by a pattern. Format and Parse both cut the pattern up with
 * TakeToken, and a letter's place in Letters is its index in Numbers, so the two orders must
 * agree. Parse collects the numbers and leaves it to Assemble whether they name a real time. The
 * overload without a pattern derives the time part from the text and tries it behind four date
 * forms.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/system/DateTime.h"

namespace sprout {
namespace {

// The letters of a pattern, and the numbers that they stand for in the same order. The fraction is in ticks.
constexpr std::string_view Letters = "yMdHmsf";
using Numbers = std::array<int, Letters.size()>;
// A second has 10'000'000 ticks, so seven digits hold any fraction exactly.
constexpr size_t FractionDigits = 7;

// Takes a run of one letter, or a single other character, off the front.
std::string_view TakeToken(std::string_view& pattern) {
  // The pattern must not be empty; both callers loop only while something is left. A character
  // such as 年 is taken byte by byte, which still copies and matches correctly.
  const bool isLetter = Letters.find(pattern.front()) != std::string_view::npos;
  const std::string_view token = pattern.substr(0, isLetter ? pattern.find_first_not_of(pattern.front()) : 1);
  pattern.remove_prefix(token.size());
  return token;
}

std::optional<int> TakeNumber(std::string_view& text, std::string_view token) {
  const bool isFraction = token.front() == 'f';
  // A single letter takes one or two digits, so "M" reads 5 or 12, while "MM" needs two and
  // refuses "5/".
  const size_t mostDigits = token.size() == 1 && !isFraction ? 2 : std::min(token.size(), FractionDigits);
  // The search gives npos when the text is digits to its end, so the text's size has to bound it.
  const size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), mostDigits});
  if (digits < token.size()) return std::nullopt;
  std::string number(text.substr(0, digits));
  text.remove_prefix(digits);
  // Zeros on the right turn digits into ticks: "5" becomes 5000000, half a second.
  if (isFraction) number.resize(FractionDigits, '0');
  return std::stoi(number);
}

std::optional<DateTime> Assemble(const Numbers& numbers) {
  const auto [year, month, day, hour, minute, second, fraction] = numbers;
  try {
    // The constructor throws for a day such as 30 February, which here just means that the text
    // does not parse.
    return DateTime(year, month, day, hour, minute, second) + TimeSpan{fraction};
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// The pattern that the time of day in `text` would have to fit, with what parts it from the date.
std::string TimePatternOf(std::string_view text) {
  const size_t lastColon = text.rfind(':');
  if (lastColon == std::string_view::npos) return "";
  std::string pattern = text.find('T') == std::string_view::npos ? " H:m" : "TH:m";
  if (text.find(':') != lastColon) pattern += ":s";
  // Looked for after the last colon, so that the points of "2024.3.5 7:08" are not taken for a
  // fraction.
  const size_t point = text.find('.', lastColon);
  // "7:08:09.25" gives "H:m:s.ff". At least one f is asked for, so a text that ends in its point
  // does not fit.
  if (point != std::string_view::npos) pattern += '.' + std::string(std::max<size_t>(text.size() - point - 1, 1), 'f');
  return pattern;
}

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
  const Numbers numbers{Year(), Month(), Day(), Hour(), Minute(), Second(), int(_ticks % TimeSpan::TicksPerSecond)};
  std::string text;
  while (!pattern.empty()) {
    const std::string_view token = TakeToken(pattern);
    const size_t index = Letters.find(token.front());
    if (index == std::string_view::npos) {
      text += token;
    } else if (token.front() == 'f') {
      // Padded to seven digits and then cut, not rounded: 1'239'999 ticks under "fff" give 123.
      text += fmt::format("{:0{}}", numbers[index], FractionDigits).substr(0, token.size());
    } else {
      // The width is a minimum: "M" writes month 12 in full, and "MM" writes month 3 as 03.
      text += fmt::format("{:0{}}", numbers[index], token.size());
    }
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Parts that the pattern does not name stay at midnight on 1 January of year 1.
  Numbers numbers{1, 1, 1};
  while (!pattern.empty()) {
    const std::string_view token = TakeToken(pattern);
    const size_t index = Letters.find(token.front());
    if (index == std::string_view::npos) {
      if (!text.starts_with(token)) return std::nullopt;
      text.remove_prefix(token.size());
    } else {
      const std::optional<int> number = TakeNumber(text, token);
      if (!number) return std::nullopt;
      numbers[index] = *number;
    }
  }
  // Text left over after the pattern is a failure too.
  return text.empty() ? Assemble(numbers) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string timePattern = TimePatternOf(text);
  for (const char* datePattern : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyy年M月d日"}) {
    if (const std::optional<DateTime> time = Parse(text, datePattern + timePattern)) return time;
  }
  return std::nullopt;
}

}  // namespace sprout
