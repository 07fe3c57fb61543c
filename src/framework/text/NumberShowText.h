#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Decimal.h"

// Numbers and durations as the player sees them.
namespace sprout::NumberShowText {

// A whole number up to 99999; above that, four digits (cut, not rounded) and a unit: "12.34万", "1.000亿", "非常多".
std::string ShowBigNum(Decimal num);
// The same for any number. A float first drops to 7 digits and a double to 15; not a number shows as 0.
std::string ShowText(Decimal number);
std::string ShowText(float number);
std::string ShowText(double number);
template <std::integral T>
std::string ShowText(T number) {
  return ShowBigNum(Decimal(number));
}

// "一千零十". Throws std::invalid_argument for a fraction, or for more than twenty digits.
std::string ShowChineseNum(Decimal number);
std::string ShowChinese(int number);

// "1小时02分05秒". Hours and minutes are left out when they are 0.
std::string ShowTimeDataSecond(double timeS);
std::string ShowSecondsTime(double seconds);
// "2小时05分".
std::string ShowTimeDataMinute(double timeM);

// 0.125 gives "12.5%", and 0.5 gives "50%".
std::string ToPercentageString(float number, int digits = 1);
std::string ToPercentageString(double number, int digits = 1);
// "1.50" gives "1.5" and "2.0" gives "2"; "100" stays.
std::string RemoveTrailingZeros(std::string_view input);

}  // namespace sprout::NumberShowText
