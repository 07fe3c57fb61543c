/*
 * Keeps the heat gauge's record and pays what it earns. A finished run goes through
 * OnCultivationComplete, which counts it, pays at full heat, rolls for a star and may start the
 * cooldown, and then through WriteCultivationResult, which adds the heat and the star. Videos,
 * sign-ins and the lottery change the same record, reached through Data(). The updater ends the
 * cooldown when its time is up. TriggerOverheat and ExecuteLotteryFree leave marking the record
 * for saving to their callers.
 */
#include "home/heat/HeatEngineManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/random/RandomUtils.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using namespace HeatEngineConfig;

constexpr std::string_view DayFormat = "yyyy-MM-dd";

std::shared_ptr<HeatEngineData> AccountRecord() {
  return Account::Instance()->AccountGameData->HeatEngineData;
}

void MarkDirty() {
  Account::Instance()->Save(SaveData::Game);
}

void WriteNow() {
  Account::Instance()->ForceSave(SaveData::Game);
}

void Send(int code) {
  EventManager::Instance()->SendEvent(code);
}

void PayOut(int gold, int rp) {
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.OverlyCurrency(gold, true);
  game.AddPoint(rp, true);
}

}  // namespace

void HeatEngineManager::OnCreateMge() {
  Bind();
  GameUpdateMgr::Instance()->AddUpdater({this, &HeatEngineManager::OnUpdate});
}

// A login or a load swaps the account's record. Comparing the pointers notices this, and Bind then
// runs the daily and the cooldown checks on the new record.
bool HeatEngineManager::InstanceHook() {
  if (Account::IsLoaded() && _data.lock() != AccountRecord()) Bind();
  return true;
}

void HeatEngineManager::Bind() {
  _data = AccountRecord();
  CheckDailyReset();
  CheckCooldownRecovery();
}

HeatEngineData& HeatEngineManager::Data() const {
  const std::shared_ptr<HeatEngineData> data = _data.lock();
  return data ? *data : *AccountRecord();
}

int HeatEngineManager::CurrentHeat() const {
  return Data().Heat;
}

int HeatEngineManager::CurrentOverheat() const {
  return Data().Overheat;
}

bool HeatEngineManager::IsOverheated() const {
  return Data().InCooldown;
}

int HeatEngineManager::CurrentStars() const {
  return Data().Stars;
}

bool HeatEngineManager::CanStartLottery() {
  return Data().Stars > StarSlotsMax - 1;
}

bool HeatEngineManager::CheckStarReturnCondition() const {
  return Data().Heat > StarReturnHeatThreshold - 1;
}

float HeatEngineManager::CooldownRemainSeconds() const {
  HeatEngineData& data = Data();
  if (!data.InCooldown) return 0;
  // A start later than now moves to now, so that the cooldown never has more left than its length.
  const double elapsed = OfflineTimeHandler::SecondsSince(data.CooldownStartTimestamp);
  return std::max(float(double(CooldownSeconds) - elapsed), 0.0f);
}

int HeatEngineManager::AdCooldownReduceRemain() const {
  // A copy, so that asking stores nothing.
  PeriodicityNumber remaining = Data().AdCooldownReduceCount;
  remaining.CheckTime(OfflineMgr::NowLocalTime(), HeatEngineData::DailyCooldownResets);
  return remaining.Read();
}

float HeatEngineManager::GetStarDropRate() const {
  const int stars = Data().Stars;
  // 0 to 2 stars give 0.38, 3 or 4 give 0.18, and a full row gives 0.
  return stars >= 0 && stars < int(StarDropRateBySlot.size()) ? StarDropRateBySlot[size_t(stars)] : 0;
}

// Changes nothing. The current run is already in TotalCultivationCount, so the fifth run is the
// first that can drop a star.
bool HeatEngineManager::TryDropStar() const {
  const HeatEngineData& data = Data();
  if (data.Stars > StarSlotsMax - 1 || data.TotalCultivationCount < StarDropMinCultivations) return false;
  return RandomUtils::RandomFloat() < GetStarDropRate();
}

HeatEngineManager::CultivationResult HeatEngineManager::OnCultivationComplete() {
  CultivationResult result;
  HeatEngineData& data = Data();
  // The empty result has no heat and no star, so WriteCultivationResult does nothing with it.
  if (data.InCooldown) return result;
  data.Overheat = std::min(data.Overheat + OverheatPerCultivation, OverheatMax);
  Log::Info("[HeatEngine] Overheat: {}", data.Overheat);
  ++data.TotalCultivationCount;
  result.HeatAdded = HeatPerCultivation;
  // Checked before TriggerOverheat sets the heat to 100; the other way round, the run that starts
  // the cooldown would be paid here as if the gauge had been full.
  if (data.Heat >= HeatMax) {
    result.OverflowGoldReward = DynamicUg();
    result.OverflowRpReward = DynamicUr();
    PayOut(result.OverflowGoldReward, result.OverflowRpReward);
  }
  result.StarDropped = TryDropStar();
  if (data.Overheat >= OverheatMax) TriggerOverheat();
  MarkDirty();
  return result;
}

// At heat 42 the run makes 43, a rise of 1. At 100 it has been paid already, and the rise is 0. If
// a run at 60 set off the overheat, the gauge stands at 100 unpaid, so AddHeat pays one unit and
// the result takes the amounts.
HeatEngineManager::RecordRise HeatEngineManager::WriteCultivationResult(CultivationResult& result) {
  RecordRise rise;
  if (result.HeatAdded >= 1) {
    const bool paid = result.OverflowGoldReward > 0 || result.OverflowRpReward > 0;
    int gold = 0;
    int rp = 0;
    rise.Heat = AddHeat(result.HeatAdded, paid, &gold, &rp);
    if (!paid) {
      result.OverflowGoldReward = gold;
      result.OverflowRpReward = rp;
    }
  }
  if (result.StarDropped) rise.Stars = AddStars(1);
  return rise;
}

// From 95, adding 8 stops at 100: the rise is 5 and the overflow 3 units. The sum is taken in 64
// bits so that it cannot wrap around; a sum below 0 stops at 0 and pays nothing.
int HeatEngineManager::AddHeat(int heat, bool overflowPaid, int* paidGold, int* paidRp) {
  HeatEngineData& data = Data();
  const int from = data.Heat;
  const int64_t sum = int64_t(from) + heat;
  const int to = int(std::clamp<int64_t>(sum, 0, HeatMax));
  data.Heat = to;
  const int64_t overflow = sum - to;
  if (overflow >= 1 && !overflowPaid) {
    const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
    const int gold = constants ? SaturatingCast<int>(overflow * constants->UnitGoldValue()) : 0;
    const int rp = constants ? SaturatingCast<int>(overflow * constants->UnitRpValue()) : 0;
    PayOut(gold, rp);
    // Counted as the gold a fly-in grants is, though it is paid before anything flies.
    if (gold >= 1) AchievementMgr::Instance()->Push(AchievementCode::TotalCoin, gold);
    // Written only when an unpaid overflow was found, so callers start them at 0.
    if (paidGold) *paidGold = gold;
    if (paidRp) *paidRp = rp;
  }
  MarkDirty();
  return to - from;
}

// With 4 stars, adding 3 gives 5 and returns 1.
int HeatEngineManager::AddStars(int count) {
  HeatEngineData& data = Data();
  const int from = data.Stars;
  data.Stars = int(std::clamp<int64_t>(int64_t(from) + count, 0, StarSlotsMax));
  MarkDirty();
  return data.Stars - from;
}

void HeatEngineManager::TriggerOverheat() {
  HeatEngineData& data = Data();
  data.InCooldown = true;
  // On the game's own time, as every countdown.
  data.CooldownStartTimestamp = TimeDateExp::ToTimeStamp13(OfflineMgr::LivedNow());
  data.Heat = HeatMax;
  Send(GameEventCode::Heat_OverheatTriggered);
  Log::Info("[HeatEngine] 过载触发，进入 6h 冷却");
}

void HeatEngineManager::CheckCooldownRecovery() {
  if (Data().InCooldown && CooldownRemainSeconds() <= 0) EndCooldown();
}

// From 100, another 100 counted runs lead to the next overheat, unless a daily reset clears the
// count first.
void HeatEngineManager::EndCooldown() {
  HeatEngineData& data = Data();
  data.InCooldown = false;
  data.CooldownStartTimestamp = 0;
  data.Overheat = OverheatResetAfterCooldown;
  Send(GameEventCode::Heat_ValueChanged);
  MarkDirty();
  Log::Info("[HeatEngine] 冷却结束，Overheat 重置为 100");
}

// The cooldown is checked first, so that asking outside it costs no reset. CheckTime has to come
// before the count is read, as it refreshes it for the day of asking.
bool HeatEngineManager::TryAdReduceCooldown(DateTime askedAt) {
  HeatEngineData& data = Data();
  if (!data.InCooldown) return false;
  data.AdCooldownReduceCount.CheckTime(askedAt, HeatEngineData::DailyCooldownResets);
  if (data.AdCooldownReduceCount.Read() < 1) return false;
  data.AdCooldownReduceCount.Write(data.AdCooldownReduceCount.Read() - 1);
  EndCooldown();
  MarkDirty();
  return true;
}

void HeatEngineManager::OnAdAsked() {
  const HeatEngineData& data = Data();
  _askedVideo = AskedVideo{.Day = data.LastDailyResetDate, .IsFirst = !data.FirstAdUsed};
}

// Takes and clears what OnAdAsked noted; without a note the video counts as today's. At full heat
// it pays currency instead and leaves the first-video flag and the day's count alone.
void HeatEngineManager::OnAdWatched() {
  HeatEngineData& data = Data();
  const std::optional<AskedVideo> asked = std::exchange(_askedVideo, std::nullopt);
  // Asked for before the day's reset: the day it belongs to is gone, and the new day's first video stays whole.
  const bool isOfPastDay = asked && asked->Day != data.LastDailyResetDate;
  if (data.Heat >= HeatMax) {
    const int gold = DynamicAdUg();
    const int rp = DynamicAdUr();
    PayOut(gold, rp);
    Log::Info("[HeatEngine] 满热度广告补偿 Gold={0} RP={1}", gold, rp);
    MarkDirty();
    return;
  }
  int amount = HeatAdFirst;
  // A video from a past day goes by its noted flag, so it can still give 20 without using up
  // today's first. Later videos go by the heat now: 49 gives 10, 79 gives 6 and 80 gives 5.
  if (isOfPastDay ? asked->IsFirst : !data.FirstAdUsed) {
    if (!isOfPastDay) data.FirstAdUsed = true;
  } else if (data.Heat < 50) {
    amount = HeatAdBelow50;
  } else if (data.Heat < StarReturnHeatThreshold) {
    amount = HeatAd50To80;
  } else {
    amount = HeatAdAbove80;
  }
  if (!isOfPastDay) ++data.TodayAdCount;
  data.Heat = std::min(data.Heat + amount, HeatMax);
  Send(GameEventCode::Heat_ValueChanged);
  MarkDirty();
}

void HeatEngineManager::OnSignIn(int consecutiveDay) {
  HeatEngineData& data = Data();
  // Day 1 gives 5 and day 7 gives 20; day 9 is held to the last entry and day 0 to the first.
  const int day = std::clamp(consecutiveDay - 1, 0, int(SignInHeatValues.size()) - 1);
  data.Heat = std::min(data.Heat + SignInHeatValues[size_t(day)], HeatMax);
  Send(GameEventCode::Heat_ValueChanged);
  WriteNow();
}

// Sums the whole chain in 64 bits first, so each currency is paid once and not for each turn.
void HeatEngineManager::PayResults(const std::vector<LotteryResult>& results) {
  int64_t gold = 0;
  int64_t rp = 0;
  for (const LotteryResult& result : results) {
    gold += result.GoldReward;
    rp += result.RpReward;
  }
  AccountGameData& game = *Account::Instance()->AccountGameData;
  if (gold >= 1) game.OverlyCurrency(gold, true);
  if (rp >= 1) game.AddPoint(rp, true);
}

// The whole chain counts as one lottery for the achievement, however many turns it has.
std::optional<std::vector<LotteryResult>> HeatEngineManager::ExecuteLottery() {
  HeatEngineData& data = Data();
  if (data.Stars < StarSlotsMax) {
    Log::Warning("[HeatEngine] 星星不足，无法抽奖");
    return std::nullopt;
  }
  data.Stars = 0;
  std::vector<LotteryResult> results = _lottery.Execute();
  AchievementMgr::Instance()->Push(AchievementCode::LotteryCount, 1);
  PayResults(results);
  Send(GameEventCode::Heat_ValueChanged);
  MarkDirty();
  return results;
}

HeatEngineManager::DaysJackpots HeatEngineManager::TodaysJackpots() const {
  const HeatEngineData& data = Data();
  return {.Day = data.LastDailyResetDate, .GoldHit = data.JackpotGoldHit, .RPHit = data.JackpotRPHit};
}

// For a past day, that day's flags are lent to the record during the draw. RollOnce may set them,
// but today's are put back afterwards, so a jackpot won here does not close today's. The run of
// misses is not swapped and carries on.
std::vector<LotteryResult> HeatEngineManager::ExecuteLotteryFree(std::optional<DaysJackpots> asked) {
  HeatEngineData& data = Data();
  if (!asked || asked->Day == data.LastDailyResetDate) return _lottery.Execute();
  const bool goldHit = std::exchange(data.JackpotGoldHit, asked->GoldHit);
  const bool rpHit = std::exchange(data.JackpotRPHit, asked->RPHit);
  std::vector<LotteryResult> results = _lottery.Execute();
  data.JackpotGoldHit = goldHit;
  data.JackpotRPHit = rpHit;
  return results;
}

void HeatEngineManager::CheckDailyReset() {
  const DateTime now = OfflineMgr::NowLocalTime();
  // Before the trusted clock has started there is no day to compare.
  if (now == DateTime()) return;
  HeatEngineData& data = Data();
  if (!HasDayTurned(DateTime::Parse(data.LastDailyResetDate, DayFormat), now)) return;
  // A gauge locked by the cooldown keeps its heat over the turn of the day.
  if (!data.InCooldown) data.Heat = 0;
  // Five stars are a lottery won and not yet drawn, whose wheel waits for the home (the robot holds it while it
  // plays): the new day keeps it.
  if (!CanStartLottery()) data.Stars = 0;
  data.Overheat = 0;
  data.TodayAdCount = 0;
  data.FirstAdUsed = false;
  data.JackpotGoldHit = false;
  data.JackpotRPHit = false;
  data.LastDailyResetDate = now.Format(DayFormat);
  MarkDirty();
  Send(GameEventCode::Heat_ValueChanged);
}

}  // namespace sprout
