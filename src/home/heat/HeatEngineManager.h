#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Runs the heat gauge.
class HeatEngineManager : public MgrBase<HeatEngineManager> {
 public:
  bool CanStartLottery();
  void OnAdWatched();
  // Does nothing unless the date has changed.
  void CheckDailyReset();

  bool IsOverheated() const;
  // Resets of the overheat by ad that are left today.
  int AdCooldownReduceRemain() const;
  bool CanAdReduceCooldown() const { return AdCooldownReduceRemain() > 0; }
  bool TryAdReduceCooldown();

 protected:
  void OnCreateMge() override;
};

}  // namespace sprout
