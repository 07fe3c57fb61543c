#pragma once

#include <cstdint>

#include "engine/system/DateTime.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// The income of one absence, or of all that are unclaimed.
struct CollectionRoomOfflineIncomeResult {
  bool HasReward() const { return GoldAmount > 0 || RpAmount > 0; }

  int64_t GoldAmount = 0;
  int64_t RpAmount = 0;
  double OfflineSeconds = 0;
  int CycleCount = 0;
};

// Pays for the plants that are on display while the player is away.
class CollectionRoomOfflineIncomeService : public MgrBase<CollectionRoomOfflineIncomeService> {
 public:
  // Adds the income of that absence to what is pending.
  CollectionRoomOfflineIncomeResult SettleOfflineIncome(TimeSpan offlineTimeSpan);
  CollectionRoomOfflineIncomeResult GetPendingIncome();
  bool HasPendingIncome() { return GetPendingIncome().HasReward(); }

  void RequestShowOfflineTipOnNextHomeFocus();
  // Whether that was asked for. Asking clears it.
  bool TryConsumeOfflineTipOnNextHomeFocus();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
