/*
 * Supplies the current time for sign-ins and counts calendar days up to it.
 */
#include "home/signin/SignInClock.h"

#include <cmath>

#include "engine/system/Clock.h"
#include "game/startup/clock/OfflineMgr.h"

namespace sprout::SignInClock {

DateTime Now() {
  const DateTime trusted = OfflineMgr::NowLocalTime();
  return trusted == DateTime() ? Clock::Now() : trusted;
}

int DaysFrom(DateTime start) {
  // Both times lose their time of day first, so 23:50 to 00:10 the next day counts as 1.
  return int(std::lround((Now().Date() - start.Date()).TotalDays()));
}

}  // namespace sprout::SignInClock
