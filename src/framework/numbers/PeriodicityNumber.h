#pragma once

#include <optional>
#include <string>

#include "engine/system/DateTime.h"
#include "framework/numbers/ENumber.h"

namespace sprout {

// A saved counter that starts afresh once a calendar day. Its day turns as HasDayTurned says: a stored date at most a
// day ahead holds it still until that day has come, so that setting the clock back and forth gains nothing, and one
// further ahead gives way at once.
class PeriodicityNumber : public ENumber {
 public:
  using ENumber::ENumber;

  // On the first call ever, and the first of each later day, sets the counter to `periodicityValue` and answers true.
  bool CheckTime(DateTime systemTime, int periodicityValue);
  // How many days have begun since the stored date, which moves on by as many; one for a date that gives way. The
  // counter stays.
  int CheckTime(DateTime systemTime);
  bool IsToday(DateTime systemTime) const { return StoredDate() == systemTime.Date(); }
  // The stored date, or today when there is none.
  DateTime LastTime() const;

 private:
  // Nothing, too, for a text that is no date.
  std::optional<DateTime> StoredDate() const;
  void StoreDate(DateTime time);

  std::optional<std::string> _lastTimeStr;

  FIELDS_DERIVED(PeriodicityNumber, ENumber, _lastTimeStr)
};

}  // namespace sprout
