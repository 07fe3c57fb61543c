/*
 * Reads numbers from text strictly and writes them by pattern. Except in hexadecimal, a finite
 * value is first turned into decimal figures with a movable point, and rounding, scaling by 100
 * and layout then work on those figures. Format picks the route: a letter pattern goes to General
 * or Fixed and anything else to Custom, while FormatInteger takes 'D' and 'X' for itself
 * beforehand. Rounding has to come before the sign and the layout, because it can turn a value
 * into zero or give it one more whole digit.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace sprout {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest uint64_t has 20 digits, so an integer in the general form without a count is neither
// rounded nor given an exponent.
constexpr int IntegerDigits = 20;
constexpr int SmallestPlainExponent = -4;
constexpr int DefaultDecimals = 2;
constexpr size_t GroupSize = 3;
constexpr size_t LongestLetterPattern = 3;

// Takes a leading sign off the text and says whether it was a minus.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  const bool negative = TakeSign(text);
  // Read as unsigned, so that from_chars refuses a second sign, as in "+-5".
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // For a negative int this is 2147483648, one more than for a positive one. For an unsigned type
  // it is 0, so "-0" is read and "-1" is not.
  const uint64_t limit = negative ? 0 - uint64_t(std::numeric_limits<T>::min()) : std::numeric_limits<T>::max();
  if (magnitude > limit) return std::nullopt;
  return T(negative ? 0 - magnitude : magnitude);
}

// Tells apart the two ways in which a well-formed number can be out of range.
bool IsBelowOne(std::string_view text) {
  const size_t mark = text.find_first_of("eE");
  const std::string_view digits = text.substr(0, mark);
  // Positive when the digits alone are at least one: "12.5" gives 2 - 0 = 2, and "0.001" gives 1 -
  // 4 = -3. With an exponent the sum can be one off near the boundary, which does not matter for a
  // number far out of range: "1e-400" gives 1 - 400.
  const auto shift = int64_t(std::min(digits.find('.'), digits.size())) - int64_t(digits.find_first_not_of("0."));
  if (mark == std::string_view::npos) return shift <= 0;
  const std::string_view exponent = text.substr(mark + 1);
  const std::optional<int> power = ParseInt(exponent);
  // An exponent too long for an int is judged by its sign alone.
  return power ? shift + *power <= 0 : exponent.starts_with('-');
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  const T sign = TakeSign(text) ? -1 : 1;
  if (text == "Infinity") return sign * std::numeric_limits<T>::infinity();
  // Keeps from_chars from taking a second minus or its own spellings, such as "inf".
  if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.')) return std::nullopt;
  T magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (end != text.data() + text.size()) return std::nullopt;
  // When out of range, from_chars leaves magnitude at 0, which is the result wanted for a number
  // too small.
  if (error != std::errc() && !IsBelowOne(text)) return std::nullopt;
  return sign * magnitude;
}

// A finite number as 0.Figures times ten to the power Point. Zero has no figures, and no figures end in '0'.
struct Digits {
  bool Negative = false;
  std::string Figures;
  // 1234.5 is "12345" with Point 4, and 0.05 is "5" with Point -1.
  int Point = 0;

  bool IsZero() const { return Figures.empty(); }
  char At(int index) const { return index >= 0 && index < int(Figures.size()) ? Figures[size_t(index)] : '0'; }
  // Ask for it after rounding: -0.001 to two decimals has no figures left and so gives "0.00".
  std::string_view Sign() const { return Negative && !IsZero() ? "-" : ""; }

  void DropTrailingZeros() {
    Figures.resize(Figures.find_last_not_of('0') + 1);
    if (IsZero()) Point = 0;
  }

  void MultiplyByHundred() { Point += IsZero() ? 0 : 2; }

  void RoundToDecimals(int decimals) {
    // The number of figures that stay. It is negative when even the first dropped place lies left
    // of them, and At then reads '0', so nothing rounds up.
    const int kept = Point + decimals;
    if (kept >= int(Figures.size())) return;
    const bool roundsUp = At(kept) >= '5';
    Figures.resize(size_t(std::max(kept, 0)));
    if (roundsUp) {
      // Nines would carry into zeros, which are not stored, so they go and the digit before them
      // grows: 1299.6 to no decimals is "1299", then "12", then "13", with Point still 4. When
      // only nines were kept, as for 0.995 to two decimals, a new first digit moves the point: "1"
      // with Point 1.
      Figures.resize(Figures.find_last_not_of('9') + 1);
      if (Figures.empty()) {
        Figures = "0";
        ++Point;
      }
      ++Figures.back();
    }
    DropTrailingZeros();
  }
};

// Needs a finite value and at least two significant digits, since it reads the text by position.
// 1234.5 to 7 digits is "1.234500e+03" with the 'e' at index 8. Copying the first digit over the
// point puts "1234500" in one piece, and the exponent 3 gives Point 4.
template <class T>
Digits DigitsOf(T value, int significant) {
  std::array<char, 32> buffer{};
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                  std::chars_format::scientific, significant - 1)
                        .ptr;
  const size_t mark = size_t(significant) + 1;
  int exponent = 0;
  std::from_chars(&buffer[mark + 2], end, exponent);
  buffer[1] = buffer[0];
  Digits digits{value < 0, std::string(&buffer[1], size_t(significant)),
                1 + (buffer[mark + 1] == '-' ? -exponent : exponent)};
  digits.DropTrailingZeros();
  return digits;
}

// How many digits to show on each side of the point.
struct DigitLayout {
  // With 0, as from "#.##", 0.5 is written ".5".
  int MinWhole = 1;
  int MinDecimals = 0;
  int MaxDecimals = 0;
  bool Grouped = false;
};

// Expects digits that are already rounded, as MaxDecimals is not looked at here. `left` counts the
// whole digits still to write, so 1234567 gets its commas at 6 and 3. Places outside the figures
// read as '0', which pads both ends.
std::string Magnitude(const Digits& digits, const DigitLayout& layout) {
  std::string text;
  for (int left = std::max(digits.Point, layout.MinWhole); left > 0; --left) {
    if (layout.Grouped && !text.empty() && size_t(left) % GroupSize == 0) text += ',';
    text += digits.At(digits.Point - left);
  }
  const int decimals = std::max(int(digits.Figures.size()) - digits.Point, layout.MinDecimals);
  if (decimals > 0) text += '.';
  for (int index = 0; index < decimals; ++index) {
    text += digits.At(digits.Point + index);
  }
  return text;
}

std::string Fixed(Digits digits, const DigitLayout& layout) {
  digits.RoundToDecimals(layout.MaxDecimals);
  return Magnitude(digits, layout).insert(0, digits.Sign());
}

std::string General(Digits digits, int significant) {
  // The power of ten of the first figure: 0.0001 has -4 and stays plain, 0.00001 has -5 and
  // becomes "1E-05". Zero has -1 and so comes out as "0".
  const int exponent = digits.Point - 1;
  if (exponent >= SmallestPlainExponent && exponent < significant)
    return Magnitude(digits, {}).insert(0, digits.Sign());
  digits.Point = 1;
  return fmt::format("{}{}E{:+03}", digits.Sign(), Magnitude(digits, {}), exponent);
}

// "#,##0.0#" gives at least one whole digit, one or two decimals, and grouping. From the first '0'
// on, every whole place is shown and commas are not counted, so "0,000" asks for four digits.
DigitLayout LayoutOf(std::string_view placeholders) {
  const size_t point = std::min(placeholders.find('.'), placeholders.size());
  const std::string_view whole = placeholders.substr(0, point);
  const std::string_view decimals = placeholders.substr(std::min(point + 1, placeholders.size()));
  const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
  return {.MinWhole = int(padded.size()) - int(std::ranges::count(padded, ',')),
          .MinDecimals = int(decimals.find_last_of('0') + 1),
          .MaxDecimals = int(decimals.size()),
          .Grouped = Contains(whole, ",")};
}

// Rounds `digits` as the section asks and writes them without a sign.
std::string ApplySection(Digits& digits, std::string_view section) {
  const size_t first = section.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(section);
  // Just the first run of placeholders is replaced; whatever follows it is copied as it stands,
  // including a '%'.
  const size_t end = std::min(section.find_first_not_of("0#.,", first), section.size());
  const DigitLayout layout = LayoutOf(section.substr(first, end - first));
  // Comes before rounding, so that 0.125 with "0%" becomes 12.5 and then "13%".
  if (Contains(section, "%")) digits.MultiplyByHundred();
  digits.RoundToDecimals(layout.MaxDecimals);
  return fmt::format("{}{}{}", section.substr(0, first), Magnitude(digits, layout), section.substr(end));
}

// A negative number with a section of its own gets no minus added, as that section writes it.
// Whether the number is zero is asked after ApplySection has rounded `digits`: -0.4 with "+0;-0;0"
// starts in the second section, rounds to zero and ends as "0" from the third.
std::string Custom(Digits digits, std::string_view pattern) {
  const std::vector<std::string> sections = Split(pattern, ';');
  const bool hasOwnSign = digits.Negative && sections.size() > 1 && !sections[1].empty();
  std::string text = ApplySection(digits, sections[hasOwnSign ? 1 : 0]);
  if (digits.IsZero()) return ApplySection(digits, sections[sections.size() > 2 ? 2 : 0]);
  return hasOwnSign ? text : text.insert(0, digits.Sign());
}

// A pattern such as "F2".
struct LetterPattern {
  char Letter = 'G';
  std::optional<int> Count;
};

// A letter and at most two digits, so counts end at 99. Anything else, such as "0.##", gives
// nothing and is treated as a custom pattern.
std::optional<LetterPattern> AsLetterPattern(std::string_view pattern) {
  if (pattern.empty()) return LetterPattern{};
  const char letter = ToUpperAscii(pattern.substr(0, 1)).front();
  if (letter < 'A' || letter > 'Z' || pattern.size() > LongestLetterPattern) return std::nullopt;
  if (!std::ranges::all_of(pattern.substr(1), IsAsciiDigit)) return std::nullopt;
  return LetterPattern{letter, ParseInt(pattern.substr(1))};
}

std::string Format(Digits digits, std::string_view pattern, int significant) {
  const std::optional<LetterPattern> standard = AsLetterPattern(pattern);
  if (!standard) return Custom(std::move(digits), pattern);
  const int decimals = standard->Count.value_or(DefaultDecimals);
  switch (standard->Letter) {
    case 'G':
      if (standard->Count.value_or(0) > 0) significant = *standard->Count;
      // Point cancels out inside RoundToDecimals, which leaves at most `significant` figures.
      digits.RoundToDecimals(significant - digits.Point);
      return General(std::move(digits), significant);
    case 'F':
      return Fixed(std::move(digits), {1, decimals, decimals, false});
    case 'N':
      return Fixed(std::move(digits), {1, decimals, decimals, true});
    case 'P':
      digits.MultiplyByHundred();
      return Fixed(std::move(digits), {1, decimals, decimals, true}) + '%';
    default:
      throw std::invalid_argument(fmt::format("The format \"{}\" does not suit this number", pattern));
  }
}

template <class T>
std::string FormatFloating(T value, std::string_view pattern, int significant) {
  // These have no digits for DigitsOf to read, so they return first, whatever the pattern.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (pattern.empty()) return General(DigitsOf(value, significant), significant);
  return Format(DigitsOf(value, significant), pattern, significant);
}

std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view pattern) {
  Digits digits{negative, std::to_string(magnitude)};
  digits.Point = int(digits.Figures.size());
  digits.DropTrailingZeros();
  if (const std::optional<LetterPattern> standard = AsLetterPattern(pattern)) {
    const int width = std::max(standard->Count.value_or(1), 1);
    // The width leaves out the sign: -7 with "D2" gives "-07".
    if (standard->Letter == 'D') return Fixed(std::move(digits), {.MinWhole = width});
    if (standard->Letter == 'X') {
      // A negative number appears as its 64-bit two's complement.
      const std::string text = fmt::format("{:0{}x}", negative ? 0 - magnitude : magnitude, width);
      return pattern.front() == 'X' ? ToUpperAscii(text) : text;
    }
  }
  return Format(std::move(digits), pattern, IntegerDigits);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return ParseInteger<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
  return ParseInteger<int64_t>(text);
}

std::optional<uint64_t> ParseUnsignedLong(std::string_view text) {
  return ParseInteger<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseFloating<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseFloating<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::string NumberToText(float value) {
  return FormatNumber(value, "");
}

std::string NumberToText(double value) {
  return FormatNumber(value, "");
}

std::string_view BoolToText(bool value) {
  return value ? "True" : "False";
}

std::string FormatNumber(float value, std::string_view pattern) {
  return FormatFloating(value, pattern, FloatDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatFloating(value, pattern, DoubleDigits);
}

std::string FormatNumber(int64_t value, std::string_view pattern) {
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  return FormatInteger(value < 0, value < 0 ? 0 - uint64_t(value) : uint64_t(value), pattern);
}

std::string FormatNumber(uint64_t value, std::string_view pattern) {
  return FormatInteger(false, value, pattern);
}

}  // namespace sprout
