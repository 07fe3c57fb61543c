#include "collection/room/CollectionRoomOfflineIncomeService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::SettleOfflineIncome(
    TimeSpan /*offlineTimeSpan*/) {
  NotBuilt();
  return {};
}

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::GetPendingIncome() {
  NotBuilt();
  return {};
}

void CollectionRoomOfflineIncomeService::RequestShowOfflineTipOnNextHomeFocus() {
  NotBuilt();
}

bool CollectionRoomOfflineIncomeService::TryConsumeOfflineTipOnNextHomeFocus() {
  NotBuilt();
  return false;
}

}  // namespace sprout
