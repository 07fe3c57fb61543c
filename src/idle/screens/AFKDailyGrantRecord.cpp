#include "idle/screens/AFKDailyGrantRecord.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"
#include "idle/AFKManager.h"

namespace sprout {

std::string AFKDailyGrantRecord::GetDailyGrantStorageKey(std::string_view suffix) {
  std::string key(KeyPrefix);
  key += Account::Instance()->LocalId();
  key += '.';
  key += suffix;
  return key;
}

DateTime AFKDailyGrantRecord::CurrentLocalTime() {
  const DateTime trusted = OfflineMgr::NowLocalTime();
  if (trusted != DateTime()) return trusted;
  if (GameManager::HasInstance()) {
    const int64_t stamp = GameManager::Instance()->CurrentTime;
    if (stamp > 0) return TimeDateExp::GetDateTime13(stamp);
  }
  return Clock::Now();
}

std::string AFKDailyGrantRecord::GetCurrentDayKey() {
  return CurrentLocalTime().Format(DayKeyFormat);
}

// The preferences are the one copy: every call reads them again, so what another screen wrote is never overwritten
// by an older value held here.
void AFKDailyGrantRecord::EnsureDailyGrantState() {
  const Preferences& stored = Preferences::Get();
  const std::string storedDay = stored.GetString(GetDailyGrantStorageKey(DailyGrantDateKeySuffix));
  if (HasDayTurned(DateTime::Parse(storedDay, DayKeyFormat), CurrentLocalTime())) {
    _dailyGrantDateKey = GetCurrentDayKey();
    _hasClaimedDirectTimeToday = false;
    _adGrantCountToday = 0;
    SaveDailyGrantState();
    return;
  }
  _dailyGrantDateKey = storedDay;
  _hasClaimedDirectTimeToday = stored.GetInt(GetDailyGrantStorageKey(DailyDirectClaimKeySuffix)) > 0;
  _adGrantCountToday = std::max(0, stored.GetInt(GetDailyGrantStorageKey(DailyAdCountKeySuffix)));
  _isDailyGrantStateLoaded = true;
}

void AFKDailyGrantRecord::SaveDailyGrantState() {
  Preferences& stored = Preferences::Get();
  stored.SetString(GetDailyGrantStorageKey(DailyGrantDateKeySuffix), _dailyGrantDateKey);
  stored.SetInt(GetDailyGrantStorageKey(DailyDirectClaimKeySuffix), _hasClaimedDirectTimeToday ? 1 : 0);
  stored.SetInt(GetDailyGrantStorageKey(DailyAdCountKeySuffix), _adGrantCountToday);
  stored.Flush();
  _isDailyGrantStateLoaded = true;
}

namespace {

// Whether the game document, with what a grant paid and gave, is on the disk now.
bool WriteWhatWasPaid() {
  std::string failure = "存档未能写入";
  try {
    if (Account::Instance()->ForceSave(SaveData::Game)) return true;
  } catch (const FileError& error) {
    failure = error.what();
  }
  Log::Error("[AFKDailyGrantRecord] 今日的领取记录暂不写入：{}", failure);
  return false;
}

// An offer of the unlimited step reached to the end of its own day, not of the day on which its ad ended; and never
// beyond tonight, should the clock have gone back meanwhile.
float SecondsOfPastOffer(AFKManager& robot, const AFKDailyGrantRecord::AdOffer& offer) {
  const float tonight = robot.GetAdGrantSeconds(offer.Step);
  if (!robot.IsUnlimitedAdGrant(offer.Step)) return tonight;
  const std::optional<DateTime> day = DateTime::Parse(offer.Day, AFKDailyGrantRecord::DayKeyFormat);
  if (!day) return 0;
  const double seconds = (day->AddDays(1) - AFKDailyGrantRecord::CurrentLocalTime()).TotalSeconds();
  return std::clamp(float(seconds), 0.0f, tonight);
}

void GiveTime(AFKManager& robot, const AFKDailyGrantRecord::AdGrant& grant) {
  if (grant.IsUnlimited) {
    robot.EnsureDurationAtLeast(grant.Seconds);
  } else {
    robot.AddDuration(grant.Seconds);
  }
}

}  // namespace

void AFKDailyGrantRecord::MarkDirectGrantClaimed() {
  const bool isPaidOnDisk = WriteWhatWasPaid();
  EnsureDailyGrantState();
  if (!isPaidOnDisk) return;
  _hasClaimedDirectTimeToday = true;
  SaveDailyGrantState();
}

int AFKDailyGrantRecord::TakeAdGrant() {
  const bool isPaidOnDisk = WriteWhatWasPaid();
  EnsureDailyGrantState();
  const int taken = _adGrantCountToday;
  if (!isPaidOnDisk) return taken;
  _adGrantCountToday = taken + 1;
  SaveDailyGrantState();
  return taken;
}

AFKDailyGrantRecord::AdOffer AFKDailyGrantRecord::OfferNextAd() {
  EnsureDailyGrantState();
  return {.Day = _dailyGrantDateKey, .Step = _adGrantCountToday};
}

AFKDailyGrantRecord::AdGrant AFKDailyGrantRecord::GrantNextAdTime(const AdOffer& offer) {
  AFKManager& robot = *AFKManager::Instance();
  EnsureDailyGrantState();
  if (offer.Day != _dailyGrantDateKey) {
    const AdGrant grant{.Seconds = SecondsOfPastOffer(robot, offer),
                        .IsUnlimited = robot.IsUnlimitedAdGrant(offer.Step)};
    GiveTime(robot, grant);
    // Its day's record is gone, so nothing is left to mark: what it gave needs only to reach the disk.
    WriteWhatWasPaid();
    return grant;
  }
  const int taken = _adGrantCountToday;
  const AdGrant grant{.Seconds = robot.GetAdGrantSeconds(taken), .IsUnlimited = robot.IsUnlimitedAdGrant(taken)};
  GiveTime(robot, grant);
  TakeAdGrant();
  return grant;
}

}  // namespace sprout
