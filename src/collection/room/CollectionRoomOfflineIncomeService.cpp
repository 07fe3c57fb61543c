#include "collection/room/CollectionRoomOfflineIncomeService.h"

#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::SettleOfflineIncome(TimeSpan) {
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

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::ClaimPendingIncome(bool, std::optional<Vec2>) {
  NotBuilt();
  return {};
}

CollectionRoomSaveData& CollectionRoomOfflineIncomeService::CollectionMainData() const {
  NotBuilt();
  static CollectionRoomSaveData none;
  return none;
}

std::vector<std::shared_ptr<InventorySlot>>& CollectionRoomOfflineIncomeService::CollectionSlots() const {
  return CollectionMainData().PlantSlots;
}

CollectionRoomPendingIncomeData& CollectionRoomOfflineIncomeService::PendingCacheData() const {
  NotBuilt();
  static CollectionRoomPendingIncomeData none;
  return none;
}

double CollectionRoomOfflineIncomeService::GetRemainingPendingSeconds() const {
  NotBuilt();
  return 0;
}

DateTime CollectionRoomOfflineIncomeService::ResolveOfflineEndTime() {
  NotBuilt();
  return {};
}

CollectionRoomIncomeRatio CollectionRoomOfflineIncomeService::ResolveIncomeRatio(int) {
  NotBuilt();
  return {};
}

int CollectionRoomOfflineIncomeService::ClampToEventInt(int64_t) {
  NotBuilt();
  return 0;
}

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::CalculateIncome(
    const std::vector<std::shared_ptr<InventorySlot>>&, DateTime, DateTime, double) {
  NotBuilt();
  return {};
}

double CollectionRoomOfflineIncomeService::CalculateEffectiveSeconds(const PlantInventoryData*, DateTime, DateTime) {
  NotBuilt();
  return 0;
}

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::CalculateLinearIncome(int, double) {
  NotBuilt();
  return {};
}

bool CollectionRoomOfflineIncomeService::EnsureSaveData() const {
  NotBuilt();
  return false;
}

bool CollectionRoomOfflineIncomeService::NormalizePendingIncomeData() const {
  NotBuilt();
  return false;
}

void CollectionRoomOfflineIncomeService::ClearPendingIncome() {
  NotBuilt();
}

}  // namespace sprout
