/*
 * Turns the stored day text into a date and back, and lets HasDayTurned decide in both CheckTime
 * overloads whether the new day is stored at all.
 */
#include "framework/numbers/PeriodicityNumber.h"

#include "engine/system/Clock.h"

namespace sprout {
namespace {

constexpr std::string_view DatePattern = "yyyy/M/d";

}  // namespace

bool PeriodicityNumber::CheckTime(DateTime systemTime, int periodicityValue) {
  if (!HasDayTurned(StoredDate(), systemTime)) return false;
  StoreDate(systemTime);
  Write(periodicityValue);
  return true;
}

int PeriodicityNumber::CheckTime(DateTime systemTime) {
  // Read before StoreDate overwrites it, as the day count below needs the old date: the 1st stored
  // and the 4th given make 3.
  const std::optional<DateTime> stored = StoredDate();
  if (!HasDayTurned(stored, systemTime)) return 0;
  StoreDate(systemTime);
  if (!stored) return 0;
  // A date that a wrong clock left far ahead gives way as one new day.
  return std::max((systemTime.Date() - stored->Date()).Days(), 1);
}

DateTime PeriodicityNumber::LastTime() const {
  return StoredDate().value_or(Clock::Now().Date());
}

std::optional<DateTime> PeriodicityNumber::StoredDate() const {
  return _lastTimeStr ? DateTime::Parse(*_lastTimeStr, DatePattern) : std::nullopt;
}

void PeriodicityNumber::StoreDate(DateTime time) {
  _lastTimeStr = time.Format(DatePattern);
}

}  // namespace sprout
