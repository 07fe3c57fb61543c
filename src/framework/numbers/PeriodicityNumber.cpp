#include "framework/numbers/PeriodicityNumber.h"

#include "engine/system/Clock.h"

namespace sprout {
namespace {

constexpr std::string_view DatePattern = "yyyy/M/d";

}  // namespace

bool PeriodicityNumber::CheckTime(DateTime systemTime, int periodicityValue) {
  const std::optional<DateTime> stored = StoredDate();
  if (stored && (systemTime - *stored).Days() < 1) return false;
  StoreDate(systemTime);
  Write(periodicityValue);
  return true;
}

int PeriodicityNumber::CheckTime(DateTime systemTime) {
  const std::optional<DateTime> stored = StoredDate();
  const int days = stored ? std::max((systemTime - *stored).Days(), 0) : 0;
  if (!stored || days > 0) StoreDate(systemTime);
  return days;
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
