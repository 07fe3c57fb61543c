/*
 * Converts decimal numbers between text and a whole count of units with a scale, held in 128 bits
 * so that intermediate steps have room above the 96 allowed. Parsing goes in two steps:
 * ReadUnsigned takes the digits as written, then Fit brings them within the limits by rounding or
 * gives nothing. Floating-point values pass through text in both directions, so they share those
 * rules.
 */
#include "engine/core/Decimal.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

using Units = __int128_t;

constexpr Units MaxUnits = (Units(1) << 96) - 1;
// Digits after so many cannot matter, and would not fit.
constexpr Units EnoughUnits = MaxUnits * 100;
// Magnitudes here stay below 10 to the power 32, so dropping 36 digits or more leaves 0 either
// way. Twice a remainder below 10 to the power 36 still fits in 128 bits.
constexpr int64_t MostUsefulDigits = 36;

Units PowerOfTen(int64_t exponent) {
  Units power = 1;
  for (; exponent > 0; --exponent) {
    power *= 10;
  }
  return power;
}

enum class Halves { ToEven, Away };

// Drops the last `count` digits and rounds once. Dropping one digit from 25 gives 2 with ToEven
// and 3 with Away, while 35 gives 4 with both. Negative numbers are rounded by magnitude, so they
// mirror the positive ones.
Units DropDigits(Units units, int64_t count, Halves halves) {
  if (units < 0) return -DropDigits(-units, count, halves);
  const Units divisor = PowerOfTen(std::min(count, MostUsefulDigits));
  const Units quotient = units / divisor;
  const Units twiceRest = units % divisor * 2;
  const bool halfGoesUp = halves == Halves::Away || quotient % 2 != 0;
  return quotient + (twiceRest > divisor || (twiceRest == divisor && halfGoesUp));
}

// A number as it was written, which may not fit yet.
struct Written {
  Units Magnitude = 0;
  // Digits after the point; negative when zeros are still to be added, as in 12e3, which is 12
  // with scale -3.
  int64_t Scale = 0;
};

std::optional<Written> ReadUnsigned(std::string_view text) {
  Written number;
  bool hasPoint = false;
  bool hasDigit = false;
  for (; !text.empty() && text.front() != 'e' && text.front() != 'E'; text.remove_prefix(1)) {
    // Only the first point passes; a second one fails the digit check below.
    if (text.front() == '.' && !std::exchange(hasPoint, true)) continue;
    if (!IsAsciiDigit(text.front())) return std::nullopt;
    hasDigit = true;
    if (number.Magnitude < EnoughUnits) {
      number.Magnitude = number.Magnitude * 10 + (text.front() - '0');
      number.Scale += hasPoint;
    } else {
      // A digit dropped before the point still counts as a power of ten.
      number.Scale -= !hasPoint;
    }
  }
  if (!hasDigit) return std::nullopt;
  if (text.empty()) return number;
  text.remove_prefix(1);
  const std::optional<int> exponent = ParseInt(text);
  // White space right after the e is refused here, whatever ParseInt accepts.
  if (!exponent || TrimStart(text) != text) return std::nullopt;
  // 1.5e3 has magnitude 15 and scale 1 - 3 = -2, which is 1500.
  number.Scale -= *exponent;
  return number;
}

std::optional<Written> Fit(Written number) {
  // Zero fits at any exponent and keeps its digits where it can: 0.00 has scale 2, 0e5 has 0.
  if (number.Magnitude == 0) return Written{0, std::clamp<int64_t>(number.Scale, 0, Decimal::MaxScale)};
  for (; number.Scale < 0 && number.Magnitude <= MaxUnits; ++number.Scale) {
    number.Magnitude *= 10;
  }
  if (number.Magnitude <= MaxUnits && number.Scale <= Decimal::MaxScale) return number;
  // Each try rounds the original magnitude, because rounding twice can go wrong: 349 less two
  // digits is 3, but by way of 35 it would be 4. When the scale is not positive there is no
  // fraction to drop, and the number is out of range.
  for (int64_t dropped = std::max<int64_t>(number.Scale - Decimal::MaxScale, 1); dropped <= number.Scale; ++dropped) {
    const Units rounded = DropDigits(number.Magnitude, dropped, Halves::ToEven);
    if (rounded <= MaxUnits) return Written{rounded, number.Scale - dropped};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  std::optional<Written> number = ReadUnsigned(text);
  if (number) number = Fit(*number);
  if (!number) return std::nullopt;
  // The units are a plain integer, so -0 becomes 0 and is not negative.
  return Decimal(negative ? -number->Magnitude : number->Magnitude, int(number->Scale));
}

std::optional<Decimal> Decimal::From(float value) {
  return Parse(NumberToText(value));
}

std::optional<Decimal> Decimal::From(double value) {
  return Parse(NumberToText(value));
}

Decimal Decimal::RoundHalfToEven() const {
  return {DropDigits(_units, _scale, Halves::ToEven), 0};
}

Decimal Decimal::RoundHalfAway() const {
  return {DropDigits(_units, _scale, Halves::Away), 0};
}

std::string Decimal::ToString() const {
  std::string text = fmt::format("{}", Abs()._units);
  const auto scale = size_t(_scale);
  // Pads so that a digit stands before the point: 5 units at scale 3 become 0005, then 0.005.
  if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
  if (scale > 0) text.insert(text.size() - scale, 1, '.');
  return IsNegative() ? '-' + text : text;
}

std::optional<int64_t> Decimal::ToLong() const {
  const Units whole = RoundHalfToEven()._units;
  if (whole < INT64_MIN || whole > INT64_MAX) return std::nullopt;
  return int64_t(whole);
}

std::optional<uint64_t> Decimal::ToUnsignedLong() const {
  const Units whole = RoundHalfToEven()._units;
  // The sign is checked after rounding, so -0.5 gives 0 and -0.6 gives nothing.
  if (whole < 0 || whole > UINT64_MAX) return std::nullopt;
  return uint64_t(whole);
}

float Decimal::ToFloat() const {
  return ParseFloat(ToString()).value();
}

double Decimal::ToDouble() const {
  return ParseDouble(ToString()).value();
}

// Bringing whole numbers to a common scale could overflow, so the whole part and the fraction are
// compared in turn, the fraction in units of the 28th digit. Both parts carry the sign, which
// keeps negative numbers in order.
std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
  const auto wholeAndFraction = [](const Decimal& number) {
    const Units one = PowerOfTen(number._scale);
    return std::pair(number._units / one, number._units % one * PowerOfTen(MaxScale - number._scale));
  };
  return wholeAndFraction(*this) <=> wholeAndFraction(other);
}

}  // namespace sprout
