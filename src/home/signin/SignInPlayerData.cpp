/*
 * Holds which days of the cycle are signed and in what way, and places the cycle in time. The
 * current day and the need for a reset are worked out by comparing the stored start times with
 * SignInClock. The marking and reset methods change memory only; saving is left to the caller.
 */
#include "home/signin/SignInPlayerData.h"

#include <algorithm>
#include <cmath>

#include "framework/text/TimeDateExp.h"
#include "home/signin/SignInClock.h"

namespace sprout {
namespace {

bool Contains(const std::vector<int>& days, int day) {
  return std::ranges::find(days, day) != days.end();
}

void AddOnce(std::vector<int>& days, int day) {
  if (!Contains(days, day)) days.push_back(day);
}

std::shared_ptr<OfflineTimeHandler> StartedNow() {
  return std::make_shared<OfflineTimeHandler>(TimeDateExp::ToTimeStamp13(SignInClock::Now()), 0.0f);
}

}  // namespace

bool SignInPlayerData::IsDaySigned(int day) const {
  return Contains(SignedDays, day);
}

bool SignInPlayerData::IsDayAdSigned(int day) const {
  return Contains(AdSignedDays, day);
}

bool SignInPlayerData::IsDayRetroactive(int day) const {
  return Contains(RetroactiveDays, day);
}

bool SignInPlayerData::HasPendingBaseReward(int day) const {
  return Contains(PendingBaseRewardDays, day);
}

bool SignInPlayerData::HasClaimedCumulativeReward(int targetDays) const {
  return Contains(ClaimedCumulativeRewardDays, targetDays);
}

bool SignInPlayerData::IsTodaySigned() const {
  if (!LastSignInTimeHandler) return false;
  return !HasDayTurned(LastSignInTimeHandler->StartTime(), SignInClock::Now());
}

int SignInPlayerData::GetCurrentCycleDay() const {
  if (!CurrentCycleTimeHandler) return 1;
  const DateTime start = CurrentCycleTimeHandler->StartTime();
  int days = SignInClock::DaysFrom(start);
  // While a clock set back holds the day of the last sign-in, the week stays on that day, so that a day missed before
  // it is not offered again as today's.
  if (IsTodaySigned()) {
    // If the week began three days before the last sign-in and the clock now stands one day after
    // the start, days rises from 1 to 3 and the week stays on day 4.
    days = std::max(days, int(std::lround((LastSignInTimeHandler->StartTime().Date() - start.Date()).TotalDays())));
  }
  return std::max(1, days + 1);
}

bool SignInPlayerData::IsNeedResetCycle(int cycleDays) const {
  if (!CurrentCycleTimeHandler) return false;
  const DateTime start = CurrentCycleTimeHandler->StartTime();
  // With a cycle of 7 days, a difference of 6 is still the seventh day and 7 ends the week.
  const int days = SignInClock::DaysFrom(start);
  // A week begun by a clock that was far ahead would stand on its first day until then, its first day signed.
  return days >= cycleDays || (days < 0 && HasDayTurned(start, SignInClock::Now()));
}

void SignInPlayerData::MarkDaySigned(int dayIndex, bool isRetroactive, bool isAdSignIn, bool keepBaseRewardPending) {
  // The counters move only with a newly added day, so a video and a tap on the same day count
  // once.
  if (!IsDaySigned(dayIndex)) {
    SignedDays.push_back(dayIndex);
    ++CurrentCycleTotalSignedDays;
    ++HistoryTotalSignedDays;
  }
  if (isRetroactive) AddOnce(RetroactiveDays, dayIndex);
  if (isAdSignIn) AddOnce(AdSignedDays, dayIndex);
  if (keepBaseRewardPending) {
    AddOnce(PendingBaseRewardDays, dayIndex);
  } else {
    // A sign-in that does not leave the base reward owed settles it, so it cannot be collected
    // again as pending.
    std::erase(PendingBaseRewardDays, dayIndex);
  }
  LastSignInDayIndex = dayIndex;
  LastSignInTimeHandler = StartedNow();
}

void SignInPlayerData::MarkCumulativeRewardClaimed(int targetDays) {
  AddOnce(ClaimedCumulativeRewardDays, targetDays);
}

// The claimed targets, the count over all cycles and the opened flag are left alone, so they carry
// over into the next week.
void SignInPlayerData::ResetCycle() {
  SignedDays.clear();
  RetroactiveDays.clear();
  AdSignedDays.clear();
  PendingBaseRewardDays.clear();
  CurrentCycleTotalSignedDays = 0;
  LastSignInDayIndex = 0;
  CurrentCycleTimeHandler = StartedNow();
  // Otherwise a sign-in of the old week could still count as today's and, after the clock was set
  // back, push the new week past its first day.
  LastSignInTimeHandler.reset();
}

void SignInPlayerData::InitCycle() {
  // Sets the start alone; unlike ResetCycle it does not clear the day lists or counters.
  CurrentCycleTimeHandler = StartedNow();
}

}  // namespace sprout
