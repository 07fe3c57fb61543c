/*
 * Checks the helpers that turn numbers, durations, timestamps, enumerations, colours and range
 * texts into one another. Most cases sit on an edge: where a unit changes, where a half is
 * rounded, or where the input is NaN, out of range or malformed. Larger groups are tables of input
 * and expected text that a loop runs through, while the rest are single calls.
 */
#include <set>

#include "engine/fields/Fields.h"
#include "engine/system/Clock.h"
#include "framework/text/EnumExtend.h"
#include "framework/text/NumberExtend.h"
#include "framework/text/NumberShowText.h"
#include "framework/text/StringExtend.h"
#include "framework/text/StringUtils.h"
#include "framework/text/TimeDateExp.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using namespace NumberShowText;
using testing::ElementsAre;

// Autumn follows Summer and so is 6. The gap from 1 to 4 keeps a value from being mistaken for a
// position in the list.
enum class Season : uint8_t { Spring, Summer = 5, Autumn };
ENUM_NAMES(Season, Spring, Summer, Autumn)

class FormattingTest : public EngineTest {};

TEST_F(FormattingTest, LargeNumbersAreCutToFourDigits) {
  // From 100000 on, four digits are kept and the rest is cut, not rounded: 1234567 is 123.4567万
  // and shows 123.4万. INT64_MIN has no positive counterpart in 64 bits, so its sign can't be
  // removed by plain negation.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {99999, "99999"},
                                                   {100000, "10.00万"},
                                                   {-123456, "-12.34万"},
                                                   {1234567, "123.4万"},
                                                   {99999999, "9999万"},
                                                   {100000000, "1.000亿"},
                                                   {999999999999, "9999亿"},
                                                   {1000000000000, "1.000兆"},
                                                   {9999999999999999, "9999兆"},
                                                   {10000000000000000, "非常多"},
                                                   {INT64_MIN, "-非常多"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(ShowText(number), text);
  }
  // Fractions are rounded before the unit is chosen: 99999.5 becomes 100000 and so moves up to 万.
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(ShowText(2.5), "3");
  EXPECT_EQ(ShowText(-0.3), "0");
  EXPECT_EQ(ShowText(99999.5), "10.00万");
  EXPECT_EQ(ShowText(99999999.5), "1.000亿");
  // A float holds 12349996 exactly, yet cutting it as the integers are cut would give 1234万.
  EXPECT_EQ(ShowText(12349996.f), "1235万");
  EXPECT_EQ(ShowText(NAN), "0");
  EXPECT_EQ(ShowText(1e30f), "非常多");
}

TEST_F(FormattingTest, ChineseNumerals) {
  // A leading ten drops its 一, but after a hundred it keeps it, as in 110. A gap of several zeros
  // is read as a single 零, so 10001 has just one.
  const std::pair<int, const char*> cases[] = {{0, "零"},
                                               {10, "十"},
                                               {-25, "负二十五"},
                                               {110, "一百一十"},
                                               {1010, "一千零十"},
                                               {10001, "一万零一"},
                                               {20300, "二万零三百"},
                                               {100000, "十万"},
                                               {100000000, "一亿"},
                                               {100010000, "一亿零一万"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(ShowChinese(number), text);
  }
}

TEST_F(FormattingTest, DurationsAndPercentages) {
  // Seconds are cut, not rounded. Zero minutes are left out even between hours and seconds, as
  // 3600 shows, and hours are neither padded nor carried into days.
  const std::pair<double, const char*> cases[] = {
      {0, "00秒"},         {59.9, "59秒"},          {65, "01分05秒"},
      {3600, "1小时00秒"}, {3725, "1小时02分05秒"}, {360060, "100小时01分00秒"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(ShowSecondsTime(seconds), text);
  }
  EXPECT_EQ(ShowTimeDataMinute(125.5), "2小时05分");
  EXPECT_EQ(ToPercentageString(0.125f), "12.5%");
  EXPECT_EQ(ToPercentageString(1.f), "100%");
  EXPECT_EQ(ToPercentageString(0.996, 0), "100%");
}

TEST_F(FormattingTest, TimestampsRoundHalvesToEven) {
  const DateTime noon(2026, 3, 1, 12, 0, 0, 250);
  Clock::StartVirtual(noon);
  const int64_t stamp = TimeDateExp::ToTimeStamp13(noon);
  // 1772337600 is 04:00 UTC on that day, so the time is taken as UTC+8.
  EXPECT_EQ(stamp, 1772337600250);
  EXPECT_EQ(TimeDateExp::GetDateTime13(stamp), noon);
  // The halves fall at 250.5 and 251.5 milliseconds, whose even neighbours are 250 and 252. In
  // whole seconds, .500 likewise goes down to the even 1772337600.
  EXPECT_EQ(TimeDateExp::ToTimeStamp13(noon.AddMilliseconds(0.5)), stamp);
  EXPECT_EQ(TimeDateExp::ToTimeStamp13(noon.AddMilliseconds(1.5)), stamp + 2);
  EXPECT_EQ(TimeDateExp::ToTimeStamp(noon.AddMilliseconds(250)), 1772337600);
  EXPECT_EQ(TimeDateExp::GetDateTime13(TimeDateExp::ToTimeStamp13(DateTime())), DateTime());
}

TEST_F(FormattingTest, EnumerationsFromTextAndByChance) {
  EXPECT_EQ(StringExtend::ToEnum<Season>("Summer"), Season::Summer);
  EXPECT_EQ(StringExtend::ToEnum<Season>("6"), Season::Autumn);
  EXPECT_THROW(StringExtend::ToEnum<Season>("summer"), std::invalid_argument);
  // Narrowed to the enumeration's uint8_t, 256 would wrap to 0 and pass for Spring. It must give
  // the fallback instead.
  EXPECT_EQ(StringExtend::ToEnum("256", Season::Autumn), Season::Autumn);

  const std::vector all{Season::Spring, Season::Summer, Season::Autumn};
  // Asking for more values than exist gives each one once, in no fixed order.
  EXPECT_THAT(EnumExtend::RandomEnumList<Season>(9), testing::UnorderedElementsAreArray(all));
  EXPECT_THAT(EnumExtend::RandomEnumList<Season>(-1), ElementsAre());
  // The second argument is what may not be drawn. Excluding every value leaves nothing to choose
  // from, which is an error.
  EXPECT_THROW(EnumExtend::RandomEnum(Season(), all), std::invalid_argument);
  std::set<Season> drawn;
  for (int draw = 0; draw < 100; ++draw) {
    drawn.insert(EnumExtend::RandomEnum(Season(), Season::Summer));
  }
  EXPECT_THAT(drawn, ElementsAre(Season::Spring, Season::Autumn));
}

TEST_F(FormattingTest, ColoursAndBoundedSums) {
  // Channels are clamped to 1, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hexadecimal.
  // The alpha of 0 leaves no trace in the tag.
  EXPECT_EQ(StringExtend::ToColorString("叶", Color{1.5f, 0.5f, 0, 0}), "<color=#FF8000>叶</color>");
  EXPECT_EQ(StringExtend::ToColorString("", NumberExtend::NumberToColor(1)), "<color=#00FF5A></color>");
  // NaN comes out as a bound: the lower one where it stands alone, the upper one where both are
  // given. When the bounds are crossed, as 7 and 5 are, the lower one wins.
  EXPECT_EQ(NumberExtend::Overly_Min(NAN, 2, 1), 2);
  EXPECT_EQ(NumberExtend::Overly(NAN, 2, 5, 1), 5);
  EXPECT_EQ(NumberExtend::Overly(0, 7, 5, 6), 7);
  EXPECT_EQ(NumberExtend::MultiplySinge(3, 0.5f, true), 2);
  // 1.5 and 1 differ by exactly the third argument, and that limit still counts as a match.
  EXPECT_TRUE(NumberExtend::Compare(1.5f, 1, 0.5f));
}

TEST_F(FormattingTest, OnlyTheFirstRangeIsSpelledOut) {
  using namespace StringUtils;
  // The first range is replaced wherever its exact text recurs, so the third entry is spelled out
  // as well while the different second one stays.
  EXPECT_EQ(DecodeRangeNum("Range(1, 2),Range(5,6),Range(1, 2)"), "1,2,Range(5,6),1,2");
  EXPECT_EQ(DecodeRangeNum("Range(5,3)"), "5");
  // Entries that are not numbers are skipped. The range ends at the largest int, so a loop that
  // counts one past its end in an int would overflow.
  EXPECT_THAT(DecodeRangeNumList("1,x,,Range(2147483646,2147483647)"), ElementsAre(1, INT32_MAX - 1, INT32_MAX));
  EXPECT_THAT(DecodeRangeFloatNumList("1.5, Range(2,3)"), ElementsAre(1.5f, 2, 3));
  // The last text is well formed but would spell out 2^32 numbers, and is refused like the
  // malformed ones.
  for (const char* text : {"Range(1,2", "Range(1)", "Range()", "Range(a,2)", "Range(-2147483648,2147483647)"}) {
    EXPECT_THROW(DecodeRangeNum(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace sprout
