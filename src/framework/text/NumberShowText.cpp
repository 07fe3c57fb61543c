#include "framework/text/NumberShowText.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace sprout::NumberShowText {
namespace {

constexpr int LargestPlainNumber = 99'999;
constexpr size_t ShownCharacters = 5;
constexpr std::string_view BeyondCounting = "非常多";
constexpr double SecondsPerMinute = 60;
constexpr double MinutesPerHour = 60;
constexpr int PerCent = 100;

// The unit for numbers up to Bound, which stands for Shift digits.
struct BigUnit {
  int64_t Bound;
  std::string_view Name;
  size_t Shift;
};
constexpr std::array<BigUnit, 3> BigUnits{
    {{9999'9999, "万", 4}, {9999'9999'9999, "亿", 8}, {9999'9999'9999'9999, "兆", 12}}};

constexpr size_t GroupLength = 4;
constexpr std::array<std::string_view, 10> Numerals{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, GroupLength> PositionUnits{"", "十", "百", "千"};
constexpr std::array<std::string_view, 5> GroupUnits{"", "万", "亿", "兆", "京"};

std::string ShowMagnitude(Decimal magnitude) {
  std::string digits = magnitude.RoundHalfAway().ToString();
  if (magnitude <= Decimal(LargestPlainNumber)) return digits;
  for (const BigUnit& unit : BigUnits) {
    if (magnitude > Decimal(unit.Bound)) continue;
    digits.insert(digits.size() - unit.Shift, 1, '.');
    digits.resize(ShownCharacters);
    if (digits.back() == '.') digits.pop_back();
    return digits.append(unit.Name);
  }
  return std::string(BeyondCounting);
}

template <class T>
std::string ShowFloating(T number) {
  if (std::isnan(number)) return "0";
  if (const std::optional<Decimal> exact = Decimal::From(number)) return ShowBigNum(*exact);
  return std::string(number < 0 ? "-" : "").append(BeyondCounting);
}

void AppendChineseGroup(std::string& text, std::string_view group) {
  for (size_t index = 0; index < group.size(); ++index) {
    const size_t position = group.size() - index - 1;
    const bool afterZero = text.ends_with(Numerals[0]);
    if (group[index] == '0') {
      if (position > 0 && group[index + 1] != '0' && !afterZero) text += Numerals[0];
      continue;
    }
    const bool isBareTen = group[index] == '1' && position == 1 && (text.empty() || afterZero);
    if (!isBareTen) text += Numerals[size_t(group[index] - '0')];
    text += PositionUnits[position];
  }
}

std::string ShowHours(int64_t hours) {
  return hours >= 1 ? FormatText("{0}小时", hours) : "";
}

template <class T>
std::string Percentage(T number, int digits) {
  return RemoveTrailingZeros(FormatNumber(number * PerCent, 'F' + std::to_string(digits))) + '%';
}

}  // namespace

std::string ShowBigNum(Decimal num) {
  const std::string magnitude = ShowMagnitude(num.Abs());
  return num.IsNegative() && magnitude != "0" ? '-' + magnitude : magnitude;
}

std::string ShowText(Decimal number) {
  return ShowBigNum(number);
}

std::string ShowText(float number) {
  return ShowFloating(number);
}

std::string ShowText(double number) {
  return ShowFloating(number);
}

std::string ShowChineseNum(Decimal number) {
  const std::string digits = number.Abs().RoundHalfAway().ToString();
  if (number != number.RoundHalfAway() || digits.size() > GroupLength * GroupUnits.size()) {
    throw std::invalid_argument(number.ToString() + " has no Chinese numeral");
  }
  std::string text;
  for (std::string_view rest = digits; !rest.empty();) {
    const std::string_view group = rest.substr(0, (rest.size() - 1) % GroupLength + 1);
    rest.remove_prefix(group.size());
    AppendChineseGroup(text, group);
    if (ParseInt(group) != 0) text += GroupUnits[rest.size() / GroupLength];
  }
  if (text.empty()) return std::string(Numerals[0]);
  return number.IsNegative() ? "负" + text : text;
}

std::string ShowChinese(int number) {
  return ShowChineseNum(Decimal(number));
}

std::string ShowTimeDataSecond(double timeS) {
  const double totalMinutes = timeS / SecondsPerMinute;
  const auto hours = SaturatingCast<int64_t>(totalMinutes / MinutesPerHour);
  const int minutes = TruncateToInt(std::fmod(totalMinutes, MinutesPerHour));
  std::string text = ShowHours(hours);
  if (minutes >= 1) text += FormatText("{0:00}分", minutes);
  return text + FormatText("{0:00}秒", TruncateToInt(std::fmod(timeS, SecondsPerMinute)));
}

std::string ShowSecondsTime(double seconds) {
  return ShowTimeDataSecond(seconds);
}

std::string ShowTimeDataMinute(double timeM) {
  const int minutes = TruncateToInt(std::fmod(timeM, MinutesPerHour));
  return ShowHours(SaturatingCast<int64_t>(timeM / MinutesPerHour)) + FormatText("{0:00}分", minutes);
}

std::string ToPercentageString(float number, int digits) {
  return Percentage(number, digits);
}

std::string ToPercentageString(double number, int digits) {
  return Percentage(number, digits);
}

std::string RemoveTrailingZeros(std::string_view input) {
  const size_t point = input.find('.');
  if (point == 0 || point == std::string_view::npos) return std::string(input);
  input = input.substr(0, input.find_last_not_of('0') + 1);
  if (input.ends_with('.')) input.remove_suffix(1);
  return std::string(input);
}

}  // namespace sprout::NumberShowText
