#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// An exact decimal number of up to 96 bits, within about ±7.9E+28. It remembers how many digits stood after its
// point, so 1.50 stays 1.50. It carries numbers between text and other types, and does no arithmetic.
class Decimal {
 public:
  static constexpr int MaxScale = 28;

  Decimal() = default;
  template <std::integral T>
  explicit Decimal(T value) : _units(value) {}

  // An optional sign, digits with an optional point, and an optional exponent. Digits beyond the precision are
  // rounded off. Nothing for other text, or beyond the range.
  static std::optional<Decimal> Parse(std::string_view text);
  // At 7 significant digits for a float and 15 for a double. Nothing beyond the range.
  static std::optional<Decimal> From(float value);
  static std::optional<Decimal> From(double value);

  // The number of digits after the point.
  int Scale() const { return _scale; }
  bool IsNegative() const { return _units < 0; }
  Decimal Abs() const { return {IsNegative() ? -_units : _units, _scale}; }
  // To a whole number.
  Decimal RoundHalfToEven() const;
  Decimal RoundHalfAway() const;

  // Never with an exponent.
  std::string ToString() const;
  // Halves go to the even neighbour. Nothing when the result does not fit.
  std::optional<int64_t> ToLong() const;
  std::optional<uint64_t> ToUnsignedLong() const;
  float ToFloat() const;
  double ToDouble() const;

  // By value: 1.5 equals 1.50.
  std::weak_ordering operator<=>(const Decimal& other) const;
  bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

 private:
  Decimal(__int128_t units, int scale) : _units(units), _scale(scale) {}

  // The number times ten to the power _scale.
  __int128_t _units = 0;
  int _scale = 0;
};

}  // namespace sprout
