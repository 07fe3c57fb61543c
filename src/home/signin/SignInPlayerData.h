#pragma once

#include <memory>
#include <vector>

#include "game/startup/clock/OfflineTimeHandler.h"

namespace sprout {

// The player's sign-ins. Days count from 1 within the cycle.
struct SignInPlayerData {
  std::vector<int> SignedDays;
  std::vector<int> RetroactiveDays;
  std::vector<int> AdSignedDays;
  std::vector<int> PendingBaseRewardDays;
  // Outlasts the cycle.
  std::vector<int> ClaimedCumulativeRewardDays;
  int LastSignInDayIndex = 0;
  // Only their start times count.
  std::shared_ptr<OfflineTimeHandler> CurrentCycleTimeHandler;
  std::shared_ptr<OfflineTimeHandler> LastSignInTimeHandler;
  int CurrentCycleTotalSignedDays = 0;
  int HistoryTotalSignedDays = 0;
  bool HasEverOpenedSignIn = false;

  bool IsDaySigned(int day) const;
  bool IsDayAdSigned(int day) const;
  bool IsDayRetroactive(int day) const;
  bool HasPendingBaseReward(int day) const;
  bool HasClaimedCumulativeReward(int targetDays) const;
  // Whether the last sign-in's day has not turned yet (HasDayTurned).
  bool IsTodaySigned() const;
  // 1 with no cycle; never below 1, also when the clock was set back.
  int GetCurrentCycleDay() const;
  bool IsNeedResetCycle(int cycleDays) const;
  void MarkDaySigned(int dayIndex, bool isRetroactive, bool isAdSignIn, bool keepBaseRewardPending);
  void MarkCumulativeRewardClaimed(int targetDays);
  void ResetCycle();
  void InitCycle();

  FIELDS(SignInPlayerData, SignedDays, RetroactiveDays, AdSignedDays, PendingBaseRewardDays,
         ClaimedCumulativeRewardDays, LastSignInDayIndex, CurrentCycleTimeHandler, LastSignInTimeHandler,
         CurrentCycleTotalSignedDays, HistoryTotalSignedDays, HasEverOpenedSignIn)
};

}  // namespace sprout
