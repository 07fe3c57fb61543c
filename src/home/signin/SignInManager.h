#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fields/Fields.h"
#include "framework/actions/ActionParser.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

struct SignInPlayerData;

enum class ESignInStatus { Locked, Available, Signed, Retroactive };
ENUM_NAMES(ESignInStatus, Locked, Available, Signed, Retroactive)

// One configured day of the calendar.
struct SignInDayData {
  int ID = 0;
  int DayIndex = 0;
  std::string Reward;
  std::string AdReward;
  // Carried, but no sign-in applies it.
  int AdRewardMultiplier = 0;
};

// A configured day as the player stands with it now.
struct SignInDayState {
  int DayIndex = 0;
  ESignInStatus Status = ESignInStatus::Locked;
  SignInDayData Config;

  bool CanSign() const { return Status == ESignInStatus::Available; }
  bool IsSigned() const { return Status == ESignInStatus::Signed; }
  bool CanRetroactive() const { return Status == ESignInStatus::Retroactive; }

  std::vector<ActionParser> GetRewardTokens() const;
  std::vector<ActionParser> GetAdRewardTokens() const;
  std::string GetBaseRewardDisplayText() const;
  std::string GetAdRewardDisplayText() const;
  // Coins fly from the point when one is given.
  void GrantRewards(bool useAdReward, std::optional<Vec2> rewardScreenPos) const;
};

// Runs the seven-day sign-in calendar. A cycle begins on the day it is first looked at and restarts seven days
// later, whatever was signed; a missed day of the cycle can be signed after a rewarded video, and seven signed days
// of one cycle unlock a seed once per save. Days are calendar days of the trusted clock.
class SignInManager : public MgrBase<SignInManager> {
 public:
  static constexpr int CYCLE_DAYS = 7;
  static constexpr int CUMULATIVE_REWARD_TARGET_DAYS = 7;
  static constexpr int UNLOCK_LEVEL = 2;
  static constexpr int CumulativeRewardSeedId = 4;

  const std::vector<SignInDayData>& Days() const { return _days; }
  const std::vector<SignInDayState>& DayStates() const { return _dayStates; }
  // The account's record; a login replaces it.
  static SignInPlayerData& PlayerData();

  void RefreshDayStates();
  // Signed first; then today, an earlier day that can still be signed, or one to come.
  static ESignInStatus CalculateDayStatus(int dayIndex, int currentDay);
  int GetCurrentCycleDay() const;
  int GetTotalSignedDays() const;
  const SignInDayState* GetTodayState() const;
  const SignInDayState* FindState(int dayIndex) const;
  bool IsTodaySigned() const;
  bool HasRetroactiveDays() const;
  bool CanClaimNormalSignToday() const;
  bool CanClaimAdSignToday() const;

  bool DoSignIn(int dayIndex, bool isAdSignIn, bool isRetroactive, std::optional<Vec2> rewardScreenPos = {});
  bool DoNormalSignIn(std::optional<Vec2> rewardScreenPos = {});
  bool DoAdSignIn(std::optional<Vec2> rewardScreenPos = {});
  bool DoRetroactiveSignIn(int dayIndex, std::optional<Vec2> rewardScreenPos = {});
  // The start of the week on the trusted clock, in milliseconds; 0 before the first week.
  int64_t GetCurrentCycleStamp() const;
  // A make-up whose video was started in the week that began at `cycleStamp`. When that week has ended meanwhile,
  // the day's base reward is still paid, and nothing is marked in the new week.
  bool DoRetroactiveSignInOfCycle(int dayIndex, int64_t cycleStamp, std::optional<Vec2> rewardScreenPos = {});
  void OnAdCompleted(int dayIndex, bool isRetroactive, std::optional<Vec2> rewardScreenPos = {});

  bool HasClaimedCumulativeReward() const;
  bool CanClaimCumulativeReward() const;
  bool ClaimCumulativeReward(std::optional<Vec2> rewardScreenPos = {});
  static std::string GetCumulativeRewardDisplayText();

  bool IsUnlocked() const;
  bool ShouldShowSignInPanel();
  // Today's panel has been shown, so it is not offered again today.
  void MarkSignInPanelOpened();

 protected:
  void OnCreateMge() override;

 private:
  void LoadConfig();
  void CheckAndResetCycle();
  SignInDayState* FindMutableState(int dayIndex);
  bool PayRetroactiveOfEndedCycle(int dayIndex, std::optional<Vec2> rewardScreenPos);

  std::vector<SignInDayData> _days;
  std::vector<SignInDayState> _dayStates;
};

}  // namespace sprout
