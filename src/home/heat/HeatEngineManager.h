#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "home/heat/HeatEngineLottery.h"

namespace sprout {

struct HeatEngineData;

// Runs the heat gauge beside the cultivation runs: each counted run and each rewarded video feeds it, a full gauge
// pays in gold and research points, and too many runs in a row lock it for six hours of trusted time. It changes its
// record and pays; the gauge on the hub animates what it reports.
class HeatEngineManager : public MgrBase<HeatEngineManager> {
 public:
  // What one counted run brought. The heat and the star are added by the gauge when their fly-ins land.
  struct CultivationResult {
    int HeatAdded = 0;
    bool StarDropped = false;
    int OverflowGoldReward = 0;
    int OverflowRpReward = 0;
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

  // Once for each assessed run. During the cooldown it changes nothing.
  CultivationResult OnCultivationComplete();
  // After every completed rewarded video.
  void OnAdWatched();
  void OnSignIn(int consecutiveDay);
  // Spends one of the day's ad resets and ends the cooldown at once.
  bool TryAdReduceCooldown();
  // Does nothing unless the date has changed.
  void CheckDailyReset();
  void CheckCooldownRecovery();
  // The lottery for five stars; none below five.
  std::optional<std::vector<LotteryResult>> ExecuteLottery();
  // A turn with no stars spent and nothing paid or saved: the caller pays.
  std::vector<LotteryResult> ExecuteLotteryFree();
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

  // The account's record; a login or a load replaces it.
  std::weak_ptr<HeatEngineData> _data;
  HeatEngineLottery _lottery{[this]() -> HeatEngineData& { return Data(); }};
};

}  // namespace sprout
