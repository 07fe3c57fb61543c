/*
 * Pins down how numbers are cast, parsed and printed at their limits. The cast checks sit on the
 * exact bounds of the integer types, the parsing checks set accepted spellings against refused
 * ones, and the formatting checks run tables of value, pattern and expected text.
 */
#include <gmock/gmock.h>

#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"

namespace sprout {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(Numbers, CastsSaturateAtTheExactBounds) {
  // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(RoundToInt(NAN), 0);
  EXPECT_EQ(FloorToInt(-Infinity), INT32_MIN);
  EXPECT_EQ(SaturatingCast<int>(2147483648.f), INT32_MAX);
  EXPECT_EQ(SaturatingCast<uint8_t>(-5), 0);
  // 2^63 is one past INT64_MAX and has no result, while -2^63 is INT64_MIN itself and fits.
  EXPECT_EQ(CheckedCast<int64_t>(0x1p63), std::nullopt);
  EXPECT_EQ(CheckedCast<int64_t>(-0x1p63), INT64_MIN);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
  // Twice 2^31 - 1 is 2^32 - 2, which reads as -2 once wrapped to 32 bits.
  EXPECT_EQ(WrappingMultiply(INT32_MAX, 2), -2);
}

TEST(NumberText, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +007\t"), 7);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseUnsignedLong("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(ParseUnsignedLong("-1"), std::nullopt);
  for (const char* text : {"", "-", "+-1", "1.0", "1 2", "0x10", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseFloat("-.5"), -0.5f);
  EXPECT_EQ(ParseFloat("2E3 "), 2000.f);
  // A number too small for a float becomes zero, but one too large, such as 1e39 below, is
  // refused.
  EXPECT_EQ(ParseFloat("1e-60"), 0.f);
  EXPECT_EQ(ParseFloat("-Infinity"), -Infinity);
  for (const char* text : {"", ".", "1,5", "1e", "inf", "--1", "1e39", "1.5f"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
}

TEST(NumberText, GeneralFormKeepsSevenOrFifteenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.f, "0"},        {-0.f, "0"},      {0.1f, "0.1"},          {1.f / 3, "0.3333333"},
      {1e-4f, "0.0001"}, {1e-5f, "1E-05"}, {9999999.f, "9999999"}, {12345678.f, "1.234568E+07"},
      {-1e8f, "-1E+08"}, {1200.f, "1200"}, {NAN, "NaN"},           {-Infinity, "-Infinity"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberToText(value), text);
  }
  EXPECT_EQ(NumberToText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(NumberToText(1e15), "1E+15");
  EXPECT_EQ(NumberToText(1e-300), "1E-300");
}

TEST(NumberText, PatternsRoundHalvesAwayAndNeverShowMinusZero) {
  // The float nearest to 1.005 lies slightly below it, yet 1.01 is expected, so rounding has to
  // work from the short decimal digits and not from the exact binary value. The part of a
  // three-part pattern is chosen after rounding: -0.2 rounds to 0 and takes the last one.
  const std::tuple<float, const char*, const char*> cases[] = {
      {1.005f, "0.##", "1.01"},  {2.f, "0.##", "2"},
      {2.f, "0.0", "2.0"},       {-0.04f, "0.#", "0"},
      {-0.3f, "F0", "0"},        {2.5f, "f0", "3"},
      {99.96f, "F1", "100.0"},   {0.004f, "F2", "0.00"},
      {0.5f, "0", "1"},          {0.06f, "0", "0"},
      {5.f, "00", "05"},         {59.6f, "0.", "60"},
      {0.5f, "#.##", ".5"},      {-1234567.f, "N0", "-1,234,567"},
      {0.125f, "P0", "13%"},     {0.f, "P0", "0%"},
      {0.256f, "0.#%", "25.6%"}, {1234.f, "#,##0", "1,234"},
      {3.f, "+0;-0;0", "+3"},    {-3.f, "+0;-0;0", "-3"},
      {-0.2f, "+0;-0;0", "0"},   {1.5f, "x0.0", "x1.5"}};
  for (const auto& [value, pattern, text] : cases) {
    EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
  }
  EXPECT_EQ(FormatNumber(-7, "D2"), "-07");
  // Hexadecimal shows the 32-bit two's complement pattern, without a minus sign.
  EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(FormatNumber(10, "x2"), "0a");
  EXPECT_EQ(FormatNumber(INT64_MIN, ""), "-9223372036854775808");
  EXPECT_THROW(FormatNumber(1.5, "D2"), std::invalid_argument);
}

}  // namespace
}  // namespace sprout
