#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/DateTime.h"
#include "framework/singletons/MgrBase.h"
#include "home/heat/HeatEngineLottery.h"

namespace sprout {

struct HeatEngineData;

// Runs the heat gauge beside the cultivation runs: each counted run and each rewarded video feeds it, a full gauge
// pays in gold and research points, and too many runs in a row lock it for six hours of the game's own time. It changes
// its record and pays; the gauge on the hub animates what it reports, after the record has it.
class HeatEngineManager : public MgrBase<HeatEngineManager> {
 public:
  // What one counted run brought. `WriteCultivationResult` puts its heat and star into the record.
  struct CultivationResult {
    int HeatAdded = 0;
    bool StarDropped = false;
    int OverflowGoldReward = 0;
    int OverflowRpReward = 0;
  };
  // How far a write raised the record: what the gauge keeps back until the fly-ins that show it land.
  struct RecordRise {
    int Heat = 0;
    int Stars = 0;
  };

  int CurrentHeat() const;
  float HeatBonusRate() const { return float(CurrentHeat()) / 100; }
  int CurrentOverheat() const;
  float OverheatProgress() const { return float(CurrentOverheat()) / 200; }
  bool IsOverheated() const;
  // 0 outside the cooldown.
  float CooldownRemainSeconds() const;
  int CurrentStars() const;
  bool CanStartLottery();
  HeatEngineData& Data() const;
  // Today's ad resets of the cooldown, as they would be after the day's refresh.
  int AdCooldownReduceRemain() const;
  bool CanAdReduceCooldown() const { return AdCooldownReduceRemain() > 0; }
  bool CheckStarReturnCondition() const;

  // Once for each assessed run. During the cooldown it changes nothing. It leaves the heat and the stars to
  // `WriteCultivationResult`.
  CultivationResult OnCultivationComplete();
  // Adds the run's heat and star to the record in the same frame, so that nothing the run brought waits for an
  // animation. Heat beyond the top that the engine has not paid yet (the run that set off the overheat filled the
  // gauge) is paid here in units and entered in the result, as an overflow paid in advance.
  RecordRise WriteCultivationResult(CultivationResult& result);
  // Heat beyond the top is paid in units unless `overflowPaid`; gives the rise, and what it paid through `paidGold`
  // and `paidRp`.
  int AddHeat(int heat, bool overflowPaid, int* paidGold = nullptr, int* paidRp = nullptr);
  // Up to five; gives how many were added.
  int AddStars(int count);
  // As a rewarded video is asked for: notes the day of the record and whether the video is the day's first, so that
  // one which ends after the day's reset heats as its own day offered and counts for that day.
  void OnAdAsked();
  // After every completed rewarded video. It only marks the game document: the game manager writes it once the
  // video's caller has paid too, so that the video's heat and count reach the disk with what the video bought.
  void OnAdWatched();
  // Nothing calls it: signing in warms nothing. It writes the game document at once.
  void OnSignIn(int consecutiveDay);
  // Spends one of the ad resets of the day on which the video was asked for, and ends the cooldown at once. A video
  // that ends after midnight so leaves the new day's resets whole.
  bool TryAdReduceCooldown(DateTime askedAt);
  // Does nothing unless the day has turned (HasDayTurned).
  void CheckDailyReset();
  void CheckCooldownRecovery();
  // The lottery for five stars; none below five.
  std::optional<std::vector<LotteryResult>> ExecuteLottery();
  // Which of the day's two jackpots were gone, as a video for another turn is asked for.
  struct DaysJackpots {
    std::string Day;
    bool GoldHit = false;
    bool RPHit = false;
  };
  DaysJackpots TodaysJackpots() const;
  // A turn with no stars spent and nothing paid or saved: the caller pays. Bought by a video asked for on a day that
  // has since been reset, it turns with that day's jackpots, and leaves the new day's whole.
  std::vector<LotteryResult> ExecuteLotteryFree(std::optional<DaysJackpots> asked = std::nullopt);
  // Their gold and research points, each with the currency banner. Saving is the caller's.
  static void PayResults(const std::vector<LotteryResult>& results);

 protected:
  void OnCreateMge() override;
  bool InstanceHook() override;

 private:
  void Bind();
  void TriggerOverheat();
  void EndCooldown();
  float GetStarDropRate() const;
  // Whether this run drops a lottery star; the gauge adds it when its fly-in lands.
  bool TryDropStar() const;
  void OnUpdate() { CheckCooldownRecovery(); }

  // The day of the last rewarded video asked for, and whether it was to be that day's first.
  struct AskedVideo {
    std::string Day;
    bool IsFirst = false;
  };

  // The account's record; a login or a load replaces it.
  std::weak_ptr<HeatEngineData> _data;
  std::optional<AskedVideo> _askedVideo;
  HeatEngineLottery _lottery{[this]() -> HeatEngineData& { return Data(); }};
};

}  // namespace sprout
