/*
 * Does the arithmetic of TimeSpan and DateTime, both counted in ticks of 100 ns, a DateTime from
 * the start of year 1. Calendar questions go to std::chrono, with the day count shifted to start
 * at 1970. The constructor checks its parts and the operators go through FromTicks, so a DateTime
 * stays between 0 and LatestTicks or std::out_of_range is thrown. The last two functions serve
 * records that are kept by the day.
 */
#include "engine/system/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace sprout {
namespace {

constexpr int LastYear = 9999;
constexpr int64_t DaysBefore1970 = 719'162;
constexpr int64_t DaysBefore10000 = 3'652'059;
constexpr int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;
// The last tick before the year 10000 would begin.
constexpr int64_t LatestTicks = DaysBefore10000 * TimeSpan::TicksPerDay - 1;

void RequireInRange(bool inRange) {
  if (!inRange) throw std::out_of_range("the date or time is out of range");
}

void RequireBetween(int64_t value, int64_t lowest, int64_t highest) {
  RequireInRange(value >= lowest && value <= highest);
}

TimeSpan Times(int64_t count, int64_t unit) {
  TimeSpan product;
  RequireInRange(!__builtin_mul_overflow(count, unit, &product.Ticks));
  return product;
}

std::chrono::year_month_day CalendarDay(int64_t ticks) {
  // Ticks are never negative in a DateTime, so the division drops the time of day. Day 719'162
  // becomes day 0, which is 1 January 1970.
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t unit) {
  // Keeps the cast below within 64 bits. NaN fails the comparison and so throws too.
  RequireInRange(std::abs(count) < 0x1p62);
  const double whole = std::trunc(count);
  // The whole part is multiplied as an integer, so it is not rounded however large. 1.5 seconds
  // gives 10'000'000 + 5'000'000 ticks, and -1.5 the same with both parts negative.
  return Times(int64_t(whole), unit) + TimeSpan{std::llround((count - whole) * double(unit))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  TimeSpan sum;
  RequireInRange(!__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks));
  return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  TimeSpan difference;
  RequireInRange(!__builtin_sub_overflow(Ticks, other.Ticks, &difference.Ticks));
  return difference;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Comes first because DaysInMonth also checks year and month, before the calendar uses them.
  RequireBetween(day, 1, DaysInMonth(year, month));
  RequireBetween(hour, 0, 23);
  RequireBetween(minute, 0, 59);
  RequireBetween(second, 0, 59);
  RequireBetween(millisecond, 0, 999);
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  _ticks = UnixEpochTicks + date.time_since_epoch().count() * TimeSpan::TicksPerDay;
  _ticks += hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
  _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  RequireBetween(ticks, 0, LatestTicks);
  DateTime time;
  time._ticks = ticks;
  return time;
}

DateTime DateTime::Latest() {
  return FromTicks(LatestTicks);
}

DateTime DateTime::UnixEpoch() {
  return FromTicks(UnixEpochTicks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return UnixEpoch() + Times(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return UnixEpoch() + Times(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
  RequireBetween(year, 1, LastYear);
  RequireBetween(month, 1, 12);
  return int(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int64_t DateTime::UnixSeconds() const {
  // Each count is divided before subtracting, which rounds down on both sides of 1970. Half a
  // second before the epoch gives -1, where dividing the difference would give 0.
  return _ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::UnixMilliseconds() const {
  return _ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
  return int(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
  return int(unsigned(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
  return int(unsigned(CalendarDay(_ticks).day()));
}

std::optional<DateTime> DateOfDayNumber(int yyyymmdd) {
  const int year = yyyymmdd / 10000;
  // 20240229 / 100 is 202402, whose last two digits are month 2; the day is 29.
  const int month = yyyymmdd / 100 % 100;
  const int day = yyyymmdd % 100;
  // Year and month are tested here because DaysInMonth would throw for them instead of answering
  // nothing.
  if (year < 1 || year > LastYear || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  return DateTime(year, month, day);
}

bool HasDayTurned(std::optional<DateTime> stored, DateTime now) {
  // A day kept this far ahead is only waited for: beyond it the clock that wrote it was wrong.
  constexpr int MostDaysHeld = 1;
  if (!stored) return true;
  // Compares midnights, so the hour does not matter. With 10 March stored, the 9th gives 1 and
  // holds, the 8th gives 2 and turns, and the 11th gives -1 and turns.
  const int daysAhead = (stored->Date() - now.Date()).Days();
  return daysAhead < 0 || daysAhead > MostDaysHeld;
}

}  // namespace sprout
