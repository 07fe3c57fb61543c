/*
 * Dates the account and renews its daily ad allowance. UpdateCurrentTime settles the creation time
 * first and then shows the date to the daily counter; each of these two steps saves the system
 * document only when it has acted. A stamp of 0 becomes a default DateTime, which the methods here
 * test for as a time that is not known.
 */
#include "game/startup/account/AccountSystemData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"

namespace sprout {
namespace {

constexpr int LowestUserNumber = 10000;
constexpr int HighestUserNumber = 99999;

DateTime DateOf(int64_t stamp) {
  return stamp == 0 ? DateTime() : TimeDateExp::GetDateTime13(stamp);
}

}  // namespace

int64_t AccountSystemData::CurrentTime() const {
  return GameManager::Instance()->CurrentTime;
}

DateTime AccountSystemData::CreateDateTime() const {
  return DateOf(CreateTime);
}

DateTime AccountSystemData::CurrentDateTime() const {
  return DateOf(CurrentTime());
}

// Counts calendar days, not spans of 24 hours: an account made at 23:59 is in its second day two
// minutes later.
int AccountSystemData::CreateTotalDays() const {
  if (CreateTime == 0 || CurrentDateTime() == DateTime()) return 0;
  // A clock that reads a day before the save began counts no days since, not fewer.
  return std::max(0, (CurrentDateTime().Date() - CreateDateTime().Date()).Days()) + 1;
}

void AccountSystemData::UpdateCurrentTime(int64_t curTime) {
  CheckCreateTime(curTime);
  Log::Info("Save create time: {}", CreateDateTime().Format(TimeDateExp::DefaultFormat));
  RefreshDailyState(curTime);
}

void AccountSystemData::CheckCreateTime(int64_t curTime) {
  if (CreateTime != 0) return;
  // If the clock reads 0 as well, CreateTime stays 0 and a later call tries again.
  CreateTime = curTime < 1 ? CurrentTime() : curTime;
  Log::Info("User Create Time: {}", CreateDateTime().Format("yyyy-MM-dd HH:mm:ss"));
  // 0 means that no number has been given yet; the range starts at 10000, so a drawn number is not
  // drawn again.
  if (UserNumber == 0) {
    UserNumber = Random::Range(LowestUserNumber, HighestUserNumber + 1);
    Log::Info("User Number Generated: {0}", UserNumber);
  }
  Account::Instance()->Save(SaveData::System);
  Log::Info("[CheckCreateTime] Saved CreateTime={0}", CreateTime);
}

bool AccountSystemData::RefreshDailyState(int64_t curTime) {
  const DateTime date = curTime < 1 ? CurrentDateTime() : DateOf(curTime);
  if (date == DateTime()) return false;
  // value() throws on a document without the counter, so migration has to come first.
  if (!AdShowCount.value().CheckTime(date, GameGlobalConfig::Instance()->EveryDayAdLimit)) return false;
  Account::Instance()->Save(SaveData::System);
  return true;
}

}  // namespace sprout
