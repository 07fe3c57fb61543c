/*
 * Holds the rules for changing the game document's amounts, finished activities, current plant,
 * daily counter and online minutes. Most changes end in MarkDirty, which asks the account to save
 * the document. Online time lies in two places: finished stretches in OnlineAwardDurationList, and
 * the running one on the OnlineAwardDuration stopwatch. The totals add both and stop at a limit
 * set by HangLevel.
 */
#include "game/startup/account/AccountGameData.h"

#include <algorithm>
#include <cmath>

#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "institute/research/ResearchInstituteData.h"
#include "plants/model/UserCultivateData.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

// A double, so that dividing by it keeps fractions of a minute: 90 seconds give 1.5.
constexpr double SecondsPerMinute = 60;

void MarkDirty() {
  Account::Instance()->Save(SaveData::Game);
}

void OnAmountChanged(bool hasShow) {
  // First, because what a listener throws comes through here.
  MarkDirty();
  if (hasShow) EventManager::Instance()->SendEvent(GameEventCode::Update_Price);
}

// A null stopwatch counts as no time, so the totals can be asked for before UpdateCurrentTime has
// made one.
double MinutesOn(const std::shared_ptr<OfflineTimeHandler>& stopwatch) {
  return stopwatch ? stopwatch->CurDuration() / SecondsPerMinute : 0;
}

}  // namespace

std::shared_ptr<IllustratedSaveData> AccountGameData::IllustratedSaveData() const {
  return IllustratedSaveGateway::Data();
}

void AccountGameData::OverlyCurrency(int64_t amount, bool hasShow) {
  Currency.Add(amount);
  OnAmountChanged(hasShow);
}

void AccountGameData::AddPoint(int64_t point, bool hasShow) {
  TechPoint.Add(point);
  OnAmountChanged(hasShow);
}

void AccountGameData::AddExp(int64_t exp, bool hasShow) {
  // The sum stops at the limits of the type instead of wrapping round. The record is used without
  // a check, which relies on its being QJsonNotNull.
  ResearchInstituteData->TotalExp = SaturatingAdd(ResearchInstituteData->TotalExp, exp);
  OnAmountChanged(hasShow);
}

void AccountGameData::CompleteActivity(ActivityType type) {
  // Keeps each activity in the list at most once, and a repeated call causes no save.
  if (IsActivityCompleted(type)) return;
  CompletedActivityIds.push_back(type);
  MarkDirty();
}

bool AccountGameData::IsActivityCompleted(ActivityType type) const {
  return std::ranges::find(CompletedActivityIds, type) != CompletedActivityIds.end();
}

void AccountGameData::UpdateUserGrowthData(int cropId) {
  // A new object rather than a reset of the old one, so whoever still holds the old pointer keeps
  // the old plant.
  CultivateData = std::make_shared<UserCultivateData>();
  CultivateData->InitData(cropId);
}

void AccountGameData::UpdateCurrentTime(int64_t curTime) {
  // Minutes on the previous stopwatch are not carried over; only RefreshOfflineAwardLog moves them
  // into the list.
  OnlineAwardDuration = OfflineTimeHandler::CreateHandler(0);
  RefreshDailyState(curTime);
}

bool AccountGameData::RefreshDailyState(int64_t curTime) {
  const DateTime date = curTime < 1 ? OfflineMgr::NowLocalTime() : TimeDateExp::GetDateTime13(curTime);
  if (date == DateTime()) return false;
  // `value()` throws when the counter is empty, so migration must have run first. When CheckTime
  // finds no new day, nothing is saved.
  if (!CurHangUpLevelCount.value().CheckTime(date, GameConstConfig::Instance()->MaxHangUpLevelAdCount)) return false;
  MarkDirty();
  return true;
}

void AccountGameData::RefreshOfflineAwardLog() {
  // Records HangLevel as it is now, so call this before raising the level. The minutes must be
  // read before the next line replaces the stopwatch.
  OnlineAwardDurationList.push_back({.GamePart = HangLevel, .Duration = MinutesOn(OnlineAwardDuration)});
  OnlineAwardDuration = OfflineTimeHandler::CreateHandler(0);
  MarkDirty();
}

double AccountGameData::GetCurTotalOnlineDuration() const {
  double minutes = 0;
  for (const AwardOfflineDuration& segment : OnlineAwardDurationList) {
    minutes += segment.Duration;
  }
  // At HangLevel 2 the limit is 30 minutes: stretches of 12 and 10 with 15 on the stopwatch make
  // 37, and 30 is returned.
  return std::min(minutes + MinutesOn(OnlineAwardDuration), double(GetMaxOnlineDuration()));
}

double AccountGameData::GetCurTotalOnlineAward() const {
  const double unit = OnlineAwardUnit(HangLevel);
  double minutesLeft = double(GetMaxOnlineDuration());
  double award = 0;
  for (const AwardOfflineDuration& segment : OnlineAwardDurationList) {
    if (minutesLeft <= 0) break;
    award += std::trunc(std::min(segment.Duration, minutesLeft) * unit * (1 + segment.ExtOffset));
    // Takes off the whole stretch, not just the part that was paid, so this can fall below 0. With
    // a limit of 20, stretches of 15 and 12 count as 15 and 5, leaving -7, and the stopwatch then
    // adds nothing.
    minutesLeft -= segment.Duration;
  }
  if (minutesLeft > 0) award += std::trunc(std::min(std::trunc(MinutesOn(OnlineAwardDuration)), minutesLeft) * unit);
  return award;
}

}  // namespace sprout
