#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/system/DateTime.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

struct CollectionRoomPendingIncomeData;
struct CollectionRoomSaveData;
struct InventorySlot;
struct PlantInventoryData;

// The income of one absence, or of all that are unclaimed.
struct CollectionRoomOfflineIncomeResult {
  bool HasReward() const { return GoldAmount >= 1 || RpAmount > 0; }

  int64_t GoldAmount = 0;
  int64_t RpAmount = 0;
  double OfflineSeconds = 0;
  int CycleCount = 0;
};

// What a plant of one rarity earns in one cycle, in units of the game's gold and research points.
struct CollectionRoomIncomeRatio {
  float GoldMultiplier = 0;
  float RpMultiplier = 0;
};

// Pays for the plants that are on display while the player is away. An absence adds to what is pending, up to two
// days of it, and the player claims it all at once.
class CollectionRoomOfflineIncomeService : public MgrBase<CollectionRoomOfflineIncomeService> {
 public:
  static constexpr double IncomeCycleSeconds = 14400.0;
  static constexpr double IncomeCycleMinutes = 240.0;
  static constexpr double MaxPendingOfflineSeconds = 172800.0;

  // Adds the income of that absence to what is pending, and writes it at once.
  CollectionRoomOfflineIncomeResult SettleOfflineIncome(TimeSpan offlineTimeSpan);
  CollectionRoomOfflineIncomeResult GetPendingIncome();
  bool HasPendingIncome() { return GetPendingIncome().HasReward(); }

  void RequestShowOfflineTipOnNextHomeFocus();
  // Whether that was asked for. Asking clears it.
  bool TryConsumeOfflineTipOnNextHomeFocus();

  // Credits what is pending, clears and writes the record, and only then lets the top bar show it: flying in from
  // `rewardOriginScreenPos` when there is one, or else with a banner for each currency when `showTip`.
  CollectionRoomOfflineIncomeResult ClaimPendingIncome(bool showTip, std::optional<Vec2> rewardOriginScreenPos);

  CollectionRoomSaveData& CollectionMainData() const;
  std::vector<std::shared_ptr<InventorySlot>>& CollectionSlots() const;
  CollectionRoomPendingIncomeData& PendingCacheData() const;

  // What may still be added before two days are pending.
  double GetRemainingPendingSeconds() const;
  static DateTime ResolveOfflineEndTime();
  static CollectionRoomIncomeRatio ResolveIncomeRatio(int rarityId);
  // For an event's payload: 0 below 1, and no more than an int holds.
  static int ClampToEventInt(int64_t amount);
  // A slot that holds a plant, as the room counts them.
  static bool IsValidPlantSlot(const InventorySlot* slot);

  // The income of the slots' plants over [start, end].
  static CollectionRoomOfflineIncomeResult CalculateIncome(const std::vector<std::shared_ptr<InventorySlot>>& slots,
                                                           DateTime start, DateTime end, double offlineSeconds);
  // How long in [start, end] the plant was fresh.
  static double CalculateEffectiveSeconds(const PlantInventoryData* plant, DateTime start, DateTime end);
  static CollectionRoomOfflineIncomeResult CalculateLinearIncome(int rarityId, double effectiveMinutes);

 protected:
  void OnCreateMge() override {}

 private:
  // Whether either repair changed anything.
  bool EnsureSaveData() const;
  bool NormalizePendingIncomeData() const;
  void ClearPendingIncome();

  bool _needShowOfflineTipOnNextHomeFocus = false;
};

}  // namespace sprout
