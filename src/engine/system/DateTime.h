#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// A length of time, in ticks of 100 ns. Leaving the range of 64 bits throws std::out_of_range.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t Ticks = 0;

  // To the nearest tick; whole numbers are exact.
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

  double TotalMilliseconds() const { return InUnits(TicksPerMillisecond); }
  double TotalSeconds() const { return InUnits(TicksPerSecond); }
  double TotalHours() const { return InUnits(TicksPerHour); }
  double TotalDays() const { return InUnits(TicksPerDay); }

  // The parts of "2 days, 3:04:05", each cut towards zero.
  int Days() const { return int(Ticks / TicksPerDay); }
  int Hours() const { return int(Ticks % TicksPerDay / TicksPerHour); }
  int Minutes() const { return int(Ticks % TicksPerHour / TicksPerMinute); }
  int Seconds() const { return int(Ticks % TicksPerMinute / TicksPerSecond); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double count, int64_t unit);
  double InUnits(int64_t unit) const { return double(Ticks / unit) + double(Ticks % unit) / double(unit); }
};

// A reading of calendar and clock in the years 1 to 9999, in no particular zone. Whatever would leave that range, or
// name a day that does not exist, throws std::out_of_range.
class DateTime {
 public:
  // The first instant of year 1.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime FromTicks(int64_t ticks);
  static DateTime Latest();
  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return _ticks; }
  // Rounded down.
  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return int(_ticks % TimeSpan::TicksPerSecond / TimeSpan::TicksPerMillisecond); }
  // Sunday is 0.
  int DayOfWeek() const { return int((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  // The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }

  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{_ticks} + span).Ticks); }
  DateTime operator-(TimeSpan span) const { return FromTicks((TimeSpan{_ticks} - span).Ticks); }
  TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
  auto operator<=>(const DateTime&) const = default;

  // In a pattern yyyy is the year; M, d, H, m and s are month, day, hour, minute and second, doubled for two digits;
  // f to fffffff are digits of the second's fraction; and anything else stands for itself: "yyyy/M/d HH:mm:ss.fff".
  std::string Format(std::string_view pattern) const;
  // Nothing unless the whole text fits the pattern and names a real time.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
  // Year, month and day parted by '-', '/', '.' or 年月日, then perhaps a space or 'T' and H:m, H:m:s or H:m:s.f….
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t _ticks = 0;
};

// A day kept as the number yyyymmdd, as a date; nothing for a number that names no day, such as 0.
std::optional<DateTime> DateOfDayNumber(int yyyymmdd);

// Whether a record kept for the day of `stored` starts afresh at `now`. Days turn only forward, with one bound: a
// stored day at most one day after today holds the record still until that day comes, so that a clock set back a
// little, or a zone further west, takes back nothing; a stored day further ahead was written by a clock that was wrong,
// and the record turns at once, as on a new day, so that one launch at a wrong time holds nothing for long. A record
// with no day, or one that could not be read, turns too.
bool HasDayTurned(std::optional<DateTime> stored, DateTime now);

}  // namespace sprout
