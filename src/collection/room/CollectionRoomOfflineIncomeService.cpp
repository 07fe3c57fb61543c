/*
 * Works out the gold and points that the room's plants earn while the player is away, holds them
 * as a pending record and pays them out on a claim. Settling cuts the absence to the room left
 * under the limit and to the time not settled yet, adds up the income of each plant for as long as
 * it was fresh, and saves the sum at once. A claim credits the account, marks how far income has
 * been paid, and then clears the record. The pending record's SettledUntil and the account's
 * RoomIncomeClaimedUntil together keep one absence from being added or paid twice.
 */
#include "collection/room/CollectionRoomOfflineIncomeService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/CollectionRoomService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/system/Clock.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Through a float, and half to even, as every amount of the income is.
int RoundThroughFloat(double value) {
  // The float step costs precision in large amounts: 16,777,217 becomes 16,777,216. Ties go to the
  // even number, so 2.5 gives 2 and 3.5 gives 4.
  return RoundToInt(double(float(value)));
}

int64_t NotNegative(int64_t value) {
  return std::max<int64_t>(0, value);
}

}  // namespace

CollectionRoomSaveData& CollectionRoomOfflineIncomeService::CollectionMainData() const {
  return *CollectionRoomSaveGateway::MainData();
}

std::vector<std::shared_ptr<InventorySlot>>& CollectionRoomOfflineIncomeService::CollectionSlots() const {
  return CollectionMainData().PlantSlots;
}

CollectionRoomPendingIncomeData& CollectionRoomOfflineIncomeService::PendingCacheData() const {
  return *CollectionRoomSaveGateway::PendingIncomeData();
}

// Repairs the pending record in memory and returns whether it changed; writing it is left to the
// caller. The claimed check needs the account, so it is passed over until that is loaded.
bool CollectionRoomOfflineIncomeService::EnsureSaveData() const {
  CollectionRoomPendingIncomeData& pending = PendingCacheData();
  bool changed = false;
  const auto raise = [&](auto& value) {
    if (value >= 0) return;
    // A seconds value that is not a number fails the comparison above as well, and is reset here
    // like a negative one.
    value = 0;
    changed = true;
  };
  raise(pending.PendingOfflineGold);
  raise(pending.PendingOfflineRp);
  raise(pending.PendingOfflineSeconds);
  raise(pending.PendingOfflineCycles);
  // Claimed already, by a game killed before it could clear this record.
  if (pending.SettledUntil > 0 && Account::IsLoaded() &&
      pending.SettledUntil <= Account::Instance()->AccountGameData->RoomIncomeClaimedUntil &&
      (pending.PendingOfflineGold != 0 || pending.PendingOfflineRp != 0 || pending.PendingOfflineSeconds != 0 ||
       pending.PendingOfflineCycles != 0)) {
    Log::Info("[CollectionRoomOfflineIncomeService] 已领取的离线收益不再发放：{} 金币", pending.PendingOfflineGold);
    // SettledUntil is kept on purpose: the next settlement still needs it to leave out the time
    // already paid for.
    pending.PendingOfflineGold = 0;
    pending.PendingOfflineRp = 0;
    pending.PendingOfflineSeconds = 0;
    pending.PendingOfflineCycles = 0;
    changed = true;
  }
  return changed;
}

// Scales the whole record down to the limit and returns whether it did. With four days pending the
// ratio is 0.5, so 1000 gold becomes 500 and 5 gold becomes 2. The seconds end exactly at the
// limit, so a second call changes nothing.
bool CollectionRoomOfflineIncomeService::NormalizePendingIncomeData() const {
  CollectionRoomPendingIncomeData& pending = PendingCacheData();
  const double seconds = std::max(0.0, pending.PendingOfflineSeconds);
  if (seconds <= MaxPendingOfflineSeconds) return false;
  // Longer than two days: what is pending shrinks in proportion.
  const double ratio = MaxPendingOfflineSeconds / seconds;
  pending.PendingOfflineGold = std::max(0, RoundThroughFloat(double(pending.PendingOfflineGold) * ratio));
  pending.PendingOfflineRp = std::max(0, RoundThroughFloat(double(pending.PendingOfflineRp) * ratio));
  pending.PendingOfflineCycles = std::max(0, RoundThroughFloat(double(pending.PendingOfflineCycles) * ratio));
  pending.PendingOfflineSeconds = MaxPendingOfflineSeconds;
  return true;
}

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::SettleOfflineIncome(TimeSpan offlineTimeSpan) {
  const bool repaired = EnsureSaveData();
  // Normalizing stands left of the || so that it runs even when a repair already calls for a save.
  // The repair comes first, so that no negative amount is scaled.
  if (NormalizePendingIncomeData() || repaired) CollectionRoomSaveGateway::SaveAllData();
  if (offlineTimeSpan <= TimeSpan()) return {};

  const double remaining = GetRemainingPendingSeconds();
  // With the limit used up nothing is added, and the answer is the whole pending income. Further
  // down it is the income of this absence alone.
  if (remaining <= 0) return GetPendingIncome();
  // With 36 of the 48 hours already pending, an absence of 20 hours counts as 12.
  double offlineSeconds = std::min(std::max(0.0, offlineTimeSpan.TotalSeconds()), remaining);
  if (offlineSeconds <= 0) return {};

  // A long absence is paid for its latest part.
  const DateTime end = ResolveOfflineEndTime();
  DateTime start = end - TimeSpan::FromSeconds(offlineSeconds);
  // What an earlier launch added is not added again, when that launch was killed before its game document said so.
  if (const int64_t settled = PendingCacheData().SettledUntil; settled > TimeDateExp::ToTimeStamp13(start)) {
    // An absence from 10:00 to 14:00 with income settled until 12:00 is cut to the last two hours,
    // 7200 seconds. One settled to its end or beyond earns nothing.
    start = TimeDateExp::GetDateTime13(settled);
    if (start >= end) return {};
    offlineSeconds = (end - start).TotalSeconds();
  }
  const CollectionRoomOfflineIncomeResult income = CalculateIncome(CollectionSlots(), start, end, offlineSeconds);
  // An absence that earned nothing uses up none of the limit and leaves SettledUntil where it was.
  if (income.GoldAmount > 0 || income.RpAmount >= 1) {
    CollectionRoomPendingIncomeData& pending = PendingCacheData();
    pending.PendingOfflineGold = SaturatingAdd(pending.PendingOfflineGold, income.GoldAmount);
    pending.PendingOfflineRp = SaturatingAdd(pending.PendingOfflineRp, income.RpAmount);
    pending.PendingOfflineSeconds += income.OfflineSeconds;
    pending.PendingOfflineCycles = SaturatingAdd(pending.PendingOfflineCycles, income.CycleCount);
    pending.SettledUntil = TimeDateExp::ToTimeStamp13(end);
    NormalizePendingIncomeData();
    // At once: the absence is counted from the game document, which start-up writes straight after.
    CollectionRoomSaveGateway::SavePendingIncomeData();
  }
  return income;
}

// Not a plain read: it repairs and scales the record first, and saves it if either changed
// something.
CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::GetPendingIncome() {
  const bool repaired = EnsureSaveData();
  if (NormalizePendingIncomeData() || repaired) CollectionRoomSaveGateway::SaveAllData();
  const CollectionRoomPendingIncomeData& pending = PendingCacheData();
  CollectionRoomOfflineIncomeResult result;
  result.GoldAmount = NotNegative(pending.PendingOfflineGold);
  result.RpAmount = NotNegative(pending.PendingOfflineRp);
  result.OfflineSeconds = std::max(0.0, pending.PendingOfflineSeconds);
  result.CycleCount = std::max(0, pending.PendingOfflineCycles);
  return result;
}

void CollectionRoomOfflineIncomeService::RequestShowOfflineTipOnNextHomeFocus() {
  _needShowOfflineTipOnNextHomeFocus = true;
}

// Reads and lowers the request in one step, so one request is answered with true once. A claim
// lowers it too.
bool CollectionRoomOfflineIncomeService::TryConsumeOfflineTipOnNextHomeFocus() {
  return std::exchange(_needShowOfflineTipOnNextHomeFocus, false);
}

CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::ClaimPendingIncome(
    bool showTip, std::optional<Vec2> rewardOriginScreenPos) {
  if (EnsureSaveData()) CollectionRoomSaveGateway::SaveAllData();
  // A copy, so the amounts are still there for the events and the return value after the record
  // has been cleared.
  const CollectionRoomOfflineIncomeResult pending = GetPendingIncome();
  if (pending.GoldAmount < 1 && pending.RpAmount < 1) return pending;

  AccountGameData& game = *Account::Instance()->AccountGameData;
  if (pending.GoldAmount > 0) game.OverlyCurrency(pending.GoldAmount, false);
  if (pending.RpAmount >= 1) game.AddPoint(pending.RpAmount, false);
  // Has to be set before ClearPendingIncome, whose forced save carries the credit and this mark to
  // the disk together. The maximum keeps the mark from moving back.
  game.RoomIncomeClaimedUntil = std::max(game.RoomIncomeClaimedUntil, PendingCacheData().SettledUntil);
  // Paid and written before anything is shown, so that no failure of a listener can have it paid twice.
  ClearPendingIncome();

  SW_UIEventManager& events = *EventManager::Instance();
  if (rewardOriginScreenPos) {
    // The amounts are credited already: the top bar only flies them in.
    if (pending.GoldAmount >= 1) {
      // The event carries an int, so only the amount shown is clamped; the credit above used the
      // full one.
      events.SendEvent(GameEventCode::AddGoldByAnim, ClampToEventInt(pending.GoldAmount), *rewardOriginScreenPos,
                       showTip, true);
    }
    if (pending.RpAmount >= 1) {
      events.SendEvent(GameEventCode::AddRpByAnim, ClampToEventInt(pending.RpAmount), *rewardOriginScreenPos, showTip,
                       true);
    }
  } else {
    events.SendEvent(GameEventCode::Update_Price);
    if (showTip && pending.GoldAmount >= 1) {
      UIManagerExtend::OpenPropTip(
          fmt::format("金币 <sprite name=gold> <b><color=#00FF00>+ {0}</color></b>", pending.GoldAmount));
    }
    if (showTip && pending.RpAmount >= 1) {
      UIManagerExtend::OpenPropTip(
          fmt::format("科技点 <sprite name=point> <b><color=#00FF00>+ {0}</color></b>", pending.RpAmount));
    }
  }
  return pending;
}

// Empties the record in memory at once, while its file is written only after the game document.
// SettledUntil stays, as the mark of what has been settled.
void CollectionRoomOfflineIncomeService::ClearPendingIncome() {
  _needShowOfflineTipOnNextHomeFocus = false;
  CollectionRoomPendingIncomeData& pending = PendingCacheData();
  pending.PendingOfflineGold = 0;
  pending.PendingOfflineRp = 0;
  pending.PendingOfflineSeconds = 0;
  pending.PendingOfflineCycles = 0;
  // The payment first: a game killed between the two writes has the claim's mark in its game document, which clears
  // this record at the next launch, where the other order would lose the income. While the game document cannot be
  // written, the record on the disk still offers the income, and is cleared after the next write of it that works.
  Account::Instance()->ForceSaveFollowedBy(std::string(CollectionRoomSaveGateway::PendingIncomeFile),
                                           &CollectionRoomSaveGateway::WritePendingIncomeData);
}

double CollectionRoomOfflineIncomeService::GetRemainingPendingSeconds() const {
  return std::max(0.0, MaxPendingOfflineSeconds - std::max(0.0, PendingCacheData().PendingOfflineSeconds));
}

DateTime CollectionRoomOfflineIncomeService::ResolveOfflineEndTime() {
  // On the game's own time, as the plants' freshness and the absence are.
  const DateTime lived = OfflineMgr::LivedNow();
  // A default DateTime stands for no lived time, and the clock is used in its place.
  return lived == DateTime() ? Clock::Now() : lived;
}

// Gold and point factors by rarity. Points start at rarity 3; rarity 1 and any id outside the
// table earn half the gold unit and no points.
CollectionRoomIncomeRatio CollectionRoomOfflineIncomeService::ResolveIncomeRatio(int rarityId) {
  switch (rarityId) {
    case 2:
      return {1.0f, 0.0f};
    case 3:
      return {1.5f, 0.5f};
    case 4:
      return {2.0f, 1.0f};
    case 5:
      return {2.5f, 1.5f};
    default:
      return {0.5f, 0.0f};
  }
}

// Amounts below 1 become 0, and 3,000,000,000 becomes 2,147,483,647 instead of wrapping round.
int CollectionRoomOfflineIncomeService::ClampToEventInt(int64_t amount) {
  if (amount < 1) return 0;
  return int(std::min<int64_t>(amount, std::numeric_limits<int>::max()));
}

bool CollectionRoomOfflineIncomeService::IsValidPlantSlot(const InventorySlot* slot) {
  return CollectionRoomService::IsValidSlot(slot);
}

// Each plant is rounded on its own before the sum, so one whose gold and points both round to 0
// adds nothing, not even cycles. Cycles add up over the plants: two plants with 3 each give 6.
// OfflineSeconds is the length of the absence, not the fresh time of the plants.
CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::CalculateIncome(
    const std::vector<std::shared_ptr<InventorySlot>>& slots, DateTime start, DateTime end, double offlineSeconds) {
  CollectionRoomOfflineIncomeResult result;
  result.OfflineSeconds = offlineSeconds;
  double gold = 0;
  double rp = 0;
  for (const std::shared_ptr<InventorySlot>& slot : slots) {
    if (!IsValidPlantSlot(slot.get())) continue;
    const double minutes = CalculateEffectiveSeconds(slot->PlantData.get(), start, end) / 60;
    if (!(minutes > 0)) continue;
    const CollectionRoomOfflineIncomeResult plant = CalculateLinearIncome(slot->RarityId, minutes);
    if (plant.GoldAmount > 0 || plant.RpAmount >= 1) {
      result.CycleCount = SaturatingAdd(result.CycleCount, FloorToInt(float(minutes / IncomeCycleMinutes)));
      gold += double(plant.GoldAmount);
      rp += double(plant.RpAmount);
    }
  }
  result.GoldAmount = std::max(0, RoundThroughFloat(gold));
  result.RpAmount = std::max(0, RoundThroughFloat(rp));
  return result;
}

// Returns how many seconds of the absence the plant was fresh, as the overlap of two spans. Fresh
// from 1000 to 5000 and away from 3000 to 9000 gives 5000 - 3000 = 2000. A missing plant or
// countdown gives 0, as do spans that only touch.
double CollectionRoomOfflineIncomeService::CalculateEffectiveSeconds(const PlantInventoryData* plant, DateTime start,
                                                                     DateTime end) {
  const OfflineTimeHandler* countdown = plant ? plant->ExpirationHandler.get() : nullptr;
  if (!countdown) return 0;
  // In seconds from the clock's epoch, so that a countdown from a damaged file cannot leave the calendar. The window
  // is the stored duration: extra time shortens what is left, not when the plant was fresh.
  const DateTime epoch = TimeDateExp::GetDateTime13(0);
  // The time stamp is in milliseconds and the duration in seconds, so only the first is divided.
  const double windowStart = double(countdown->TimeStamp()) / 1000;
  const double windowEnd = windowStart + double(countdown->Duration());
  const double from = (start - epoch).TotalSeconds();
  const double to = (end - epoch).TotalSeconds();
  if (!(windowEnd > from) || !(windowStart < to)) return 0;
  return std::max(0.0, std::min(windowEnd, to) - std::max(windowStart, from));
}

// Pays for parts of a cycle but counts whole ones. At rarity 3, with a gold base of 10 and a point
// base of 1, 2.5 cycles give 37.5, rounded to 38 gold, 1.25, rounded to 1 point, and a cycle count
// of 2.
CollectionRoomOfflineIncomeResult CollectionRoomOfflineIncomeService::CalculateLinearIncome(int rarityId,
                                                                                            double effectiveMinutes) {
  const CollectionRoomIncomeRatio ratio = ResolveIncomeRatio(rarityId);
  const double cycles = effectiveMinutes / IncomeCycleMinutes;
  // The base values are read at the time of settling, so the whole absence is paid at the present
  // rate.
  const float goldUnit = ratio.GoldMultiplier * float(HeatEngineConfig::DynamicUg());
  const float rpUnit = ratio.RpMultiplier * float(HeatEngineConfig::DynamicUr());
  CollectionRoomOfflineIncomeResult result;
  result.GoldAmount = std::max(0, RoundThroughFloat(cycles * double(goldUnit)));
  result.RpAmount = std::max(0, RoundThroughFloat(cycles * double(rpUnit)));
  result.CycleCount = std::max(0, FloorToInt(float(cycles)));
  return result;
}

}  // namespace sprout
