#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. Nothing here depends on the locale, and no text is ever "-0".
namespace sprout {

// Each reads the whole text or gives nothing; white space around it is allowed.
// An integer is an optional sign and decimal digits, within the type's range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseUnsignedLong(std::string_view text);
// Also "1.5", ".5", "1.", "2e3", "NaN", "Infinity" and "-Infinity". Too large gives nothing; too small gives 0.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The general form: at most 7 significant digits for a float and 15 for a double, as in "0.1", "1E-05" and
// "1.234568E+07". Values that are not finite give "NaN", "Infinity" and "-Infinity".
std::string NumberToText(float value);
std::string NumberToText(double value);

// "True" or "False".
std::string_view BoolToText(bool value);

// A float first drops to 7 significant digits and a double to 15; then halves round away from zero.
//   "" or "G"  the general form          "F2"  1234.50          "N0"  1,235          "P0"  50% (of 0.5)
//   "D2"       07 (integers only)        "X2"  0A, "x2" 0a (integers only)
//   "0.##"     '0' is a digit always shown and '#' one shown if needed; ',' groups thousands; '%' scales by 100; other
//              characters around the digits stand for themselves. "+0;-0;0" has forms for above, below and at zero.
// Throws std::invalid_argument for a letter that does not suit the number.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
std::string FormatNumber(uint64_t value, std::string_view pattern);

template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern) {
  const bool isHexadecimal = pattern.starts_with('x') || pattern.starts_with('X');
  if (std::is_signed_v<T> && !isHexadecimal) return FormatNumber(int64_t(value), pattern);
  return FormatNumber(uint64_t(std::make_unsigned_t<T>(value)), pattern);
}

}  // namespace sprout
