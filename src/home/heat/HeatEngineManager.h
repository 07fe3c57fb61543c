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

 protected:
  void OnCreateMge() override;
};

}  // namespace sprout
