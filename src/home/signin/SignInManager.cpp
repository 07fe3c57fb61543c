/*
 * Joins the configured calendar days with the account's sign-in record and pays out what the
 * player claims. RefreshDayStates first starts or resets the cycle, then works out a status for
 * each configured day; DoSignIn checks that status, grants the reward, marks the record and saves.
 * The states are a snapshot: apart from the day just signed they change only at the next
 * RefreshDayStates, while the current day is worked out from the record at each call.
 */
#include "home/signin/SignInManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/economy/GameRewardExtensions.h"
#include "home/economy/RewardTokenUtil.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {
namespace {

std::vector<ActionParser> Tokens(const std::string& text) {
  // A day without reward text yields an empty list, so granting it pays nothing and its display
  // text is empty.
  if (text.empty()) return {};
  return ActionReader::ReadActionParsers(text, true);
}

std::string DisplayText(const std::vector<ActionParser>& tokens) {
  std::string text;
  for (const ActionParser& token : tokens) {
    std::string line = RewardTokenUtil::GetRewardDisplayText(&token);
    // Some keywords end their text with a line break of their own.
    while (!line.empty() && line.back() == '\n')
      line.pop_back();
    // The break goes in front of a line, and only once there is text, so leading tokens without
    // text leave no blank line at the top.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

void SaveGame() {
  Account::Instance()->Save(SaveData::Game);
}

const char* KindWord(bool isAdSignIn) {
  return isAdSignIn ? "广告签到" : "普通签到";
}

const char* WhenWord(bool isRetroactive) {
  return isRetroactive ? "补签" : "正常";
}

}  // namespace

std::vector<ActionParser> SignInDayState::GetRewardTokens() const {
  return Tokens(Config.Reward);
}

std::vector<ActionParser> SignInDayState::GetAdRewardTokens() const {
  return Tokens(Config.AdReward);
}

std::string SignInDayState::GetBaseRewardDisplayText() const {
  return DisplayText(GetRewardTokens());
}

std::string SignInDayState::GetAdRewardDisplayText() const {
  return DisplayText(GetAdRewardTokens());
}

void SignInDayState::GrantRewards(bool useAdReward, std::optional<Vec2> rewardScreenPos) const {
  for (const ActionParser& token : useAdReward ? GetAdRewardTokens() : GetRewardTokens()) {
    // A token that the positioned grant turns down falls through to the plain grant below.
    if (rewardScreenPos && GameRewardExtensions::TryGrantRewardWithCustomPosition(&token, *rewardScreenPos)) continue;
    RewardTokenUtil::GrantReward(nullptr, &token);
  }
}

// Looked up through the account on each call. A reference kept across a login could point at the
// record that was replaced.
SignInPlayerData& SignInManager::PlayerData() {
  return *Account::Instance()->AccountGameData->SignInData;
}

void SignInManager::OnCreateMge() {
  // The table has to be read first, because the states are built from _days.
  LoadConfig();
  RefreshDayStates();
}

void SignInManager::LoadConfig() {
  _days.clear();
  const RofTable<RofSignInDayRow>* table = RofManagerConfig::Instance()->SignInDayTable();
  // Without the table the list stays empty, so no day gets a state and every sign-in is refused.
  if (!table) {
    Log::Warning("[SignInManager] 未找到签到表配置");
    return;
  }
  // Ids are taken to run from 0 to RowNum() - 1; an id without a row is skipped.
  for (int id = 0; id < table->RowNum(); ++id) {
    const RofSignInDayRow* row = table->GetDataByID(id);
    if (!row) continue;
    _days.push_back({row->ID, row->DayIndex, row->Reward, row->AdReward, row->AdRewardMultiplier});
  }
  // Orders the days by index whatever their row ids. Rows that share a day keep their table order,
  // and FindState returns the first of them.
  std::ranges::stable_sort(_days, {}, &SignInDayData::DayIndex);
}

// Saves only when a cycle was started or reset, so a refresh within a running cycle writes
// nothing.
void SignInManager::CheckAndResetCycle() {
  SignInPlayerData& data = PlayerData();
  if (!data.CurrentCycleTimeHandler) {
    data.InitCycle();
    SaveGame();
  } else if (data.IsNeedResetCycle(CYCLE_DAYS)) {
    data.ResetCycle();
    SaveGame();
  }
}

void SignInManager::RefreshDayStates() {
  CheckAndResetCycle();
  // Read after the check, which may have moved the start: a cycle begun 7 days ago would still say
  // day 8, the fresh one says day 1.
  const int today = PlayerData().GetCurrentCycleDay();
  _dayStates.clear();
  for (const SignInDayData& day : _days) {
    _dayStates.push_back({day.DayIndex, CalculateDayStatus(day.DayIndex, today), day});
  }
}

ESignInStatus SignInManager::CalculateDayStatus(int dayIndex, int currentDay) {
  // With day 3 current and only day 1 signed, day 1 is Signed, day 2 Retroactive, day 3 Available
  // and the later ones Locked.
  if (PlayerData().IsDaySigned(dayIndex)) return ESignInStatus::Signed;
  if (dayIndex == currentDay) return ESignInStatus::Available;
  if (dayIndex < currentDay) return ESignInStatus::Retroactive;
  return ESignInStatus::Locked;
}

int SignInManager::GetCurrentCycleDay() const {
  return PlayerData().GetCurrentCycleDay();
}

int SignInManager::GetTotalSignedDays() const {
  return PlayerData().CurrentCycleTotalSignedDays;
}

const SignInDayState* SignInManager::FindState(int dayIndex) const {
  const auto found = std::ranges::find(_dayStates, dayIndex, &SignInDayState::DayIndex);
  return found == _dayStates.end() ? nullptr : &*found;
}

SignInDayState* SignInManager::FindMutableState(int dayIndex) {
  const auto found = std::ranges::find(_dayStates, dayIndex, &SignInDayState::DayIndex);
  return found == _dayStates.end() ? nullptr : &*found;
}

// Null when the current day has no configured row, for example in a table with fewer days than the
// cycle.
const SignInDayState* SignInManager::GetTodayState() const {
  return FindState(GetCurrentCycleDay());
}

// Judged by when the last sign-in was made, whichever day it was for.
bool SignInManager::IsTodaySigned() const {
  return PlayerData().IsTodaySigned();
}

bool SignInManager::HasRetroactiveDays() const {
  return std::ranges::any_of(_dayStates, &SignInDayState::CanRetroactive);
}

bool SignInManager::CanClaimNormalSignToday() const {
  const SignInDayState* today = GetTodayState();
  // A video watched before the tap leaves the day Signed with its base reward still owed, so the
  // status alone would hide a claim that DoSignIn accepts.
  return today && (today->Status == ESignInStatus::Available || PlayerData().HasPendingBaseReward(today->DayIndex));
}

bool SignInManager::CanClaimAdSignToday() const {
  const SignInDayState* today = GetTodayState();
  // Signed is accepted too, because the video reward can be taken before or after the normal one,
  // once per day.
  return today && (today->Status == ESignInStatus::Available || today->Status == ESignInStatus::Signed) &&
         !PlayerData().IsDayAdSigned(today->DayIndex);
}

// Signs one day of the current cycle in one of three ways: a make-up needs a video and pays the
// base reward, a video sign-in pays the ad reward, and a tap pays the base reward. All checks come
// before the grant, so a false result means that nothing was paid or marked.
bool SignInManager::DoSignIn(int dayIndex, bool isAdSignIn, bool isRetroactive, std::optional<Vec2> rewardScreenPos) {
  SignInDayState* state = FindMutableState(dayIndex);
  if (!state) {
    Log::Warning("[SignInManager] 未找到第{0}天配置", dayIndex);
    return false;
  }
  SignInPlayerData& data = PlayerData();
  bool useAdReward = false;
  bool keepBaseRewardPending = false;
  if (isRetroactive) {
    if (!isAdSignIn) {
      Log::Warning("[SignInManager] 补签必须通过广告完成");
      return false;
    }
    if (state->Status != ESignInStatus::Retroactive) {
      Log::Warning("[SignInManager] 第{0}天当前不是补签状态", dayIndex);
      return false;
    }
  } else if (isAdSignIn) {
    if (data.IsDayAdSigned(dayIndex)) {
      Log::Warning("[SignInManager] 第{0}天广告签到已领取", dayIndex);
      return false;
    }
    if (state->Status != ESignInStatus::Available && state->Status != ESignInStatus::Signed) {
      Log::Warning("[SignInManager] 第{0}天当前不能广告签到，状态：{1}", dayIndex, EnumName(state->Status));
      return false;
    }
    useAdReward = true;
    // Must be read before MarkDaySigned adds the day. If the video comes first this is true, and a
    // later tap can still collect the base reward; if the tap came first it is false, since that
    // reward has been paid.
    keepBaseRewardPending = !data.IsDaySigned(dayIndex);
  } else if (!data.HasPendingBaseReward(dayIndex) && state->Status != ESignInStatus::Available) {
    // A second tap ends here: the first one left the day Signed with no base reward owed.
    Log::Warning("[SignInManager] 第{0}天当前不能普通签到，状态：{1}", dayIndex, EnumName(state->Status));
    return false;
  }
  // Granted ahead of the mark, so the save below does not record a day whose reward has yet to be
  // given out.
  state->GrantRewards(useAdReward, rewardScreenPos);
  data.MarkDaySigned(dayIndex, isRetroactive, isAdSignIn, keepBaseRewardPending);
  // Keeps the snapshot in step with the record. Left at Available, the day would pass the check
  // for a tap again and pay twice.
  state->Status = ESignInStatus::Signed;
  // A day signed by a tap is written at once, so that a disk that refuses it is told as the tick shows; a video's day
  // is written after the video's answer, with the video's count.
  if (isAdSignIn) {
    SaveGame();
  } else {
    Account::Instance()->ForceSave(SaveData::Game);
  }
  Log::Info("[SignInManager] 第{0}天签到成功，{1}，{2}", dayIndex, KindWord(isAdSignIn), WhenWord(isRetroactive));
  return true;
}

bool SignInManager::DoNormalSignIn(std::optional<Vec2> rewardScreenPos) {
  const SignInDayState* today = GetTodayState();
  return today && DoSignIn(today->DayIndex, false, false, rewardScreenPos);
}

bool SignInManager::DoAdSignIn(std::optional<Vec2> rewardScreenPos) {
  const SignInDayState* today = GetTodayState();
  return today && DoSignIn(today->DayIndex, true, false, rewardScreenPos);
}

bool SignInManager::DoRetroactiveSignIn(int dayIndex, std::optional<Vec2> rewardScreenPos) {
  // Passed as an ad sign-in because DoSignIn refuses a make-up without a video; the reward is
  // still the base one.
  return DoSignIn(dayIndex, true, true, rewardScreenPos);
}

int64_t SignInManager::GetCurrentCycleStamp() const {
  const std::shared_ptr<OfflineTimeHandler>& cycle = PlayerData().CurrentCycleTimeHandler;
  return cycle ? cycle->TimeStamp() : 0;
}

bool SignInManager::DoRetroactiveSignInOfCycle(int dayIndex, int64_t cycleStamp, std::optional<Vec2> rewardScreenPos) {
  // A reset gives the cycle a new start time, so an equal stamp means that the day's own week is
  // still running and can be marked.
  if (GetCurrentCycleStamp() == cycleStamp) return DoRetroactiveSignIn(dayIndex, rewardScreenPos);
  return PayRetroactiveOfEndedCycle(dayIndex, rewardScreenPos);
}

// The week that the day belonged to is gone from the record, so only the count over all weeks remembers it.
bool SignInManager::PayRetroactiveOfEndedCycle(int dayIndex, std::optional<Vec2> rewardScreenPos) {
  const SignInDayState* state = FindState(dayIndex);
  if (!state) {
    Log::Warning("[SignInManager] 未找到第{0}天配置", dayIndex);
    return false;
  }
  // Only the configured reward is used. The state's Status describes the new week, so it is
  // neither checked nor changed.
  state->GrantRewards(false, rewardScreenPos);
  ++PlayerData().HistoryTotalSignedDays;
  SaveGame();
  Log::Info("[SignInManager] 第{0}天补签成功，那一周已结束，新的一周不记签到", dayIndex);
  return true;
}

void SignInManager::OnAdCompleted(int dayIndex, bool isRetroactive, std::optional<Vec2> rewardScreenPos) {
  // The result is dropped; a refusal shows only in the warning that DoSignIn logs.
  DoSignIn(dayIndex, true, isRetroactive, rewardScreenPos);
}

bool SignInManager::HasClaimedCumulativeReward() const {
  return PlayerData().HasClaimedCumulativeReward(CUMULATIVE_REWARD_TARGET_DAYS);
}

bool SignInManager::CanClaimCumulativeReward() const {
  // Make-up days count towards the target. The claim is not cleared by ResetCycle, so a second
  // full week gives false.
  return PlayerData().CurrentCycleTotalSignedDays >= CUMULATIVE_REWARD_TARGET_DAYS && !HasClaimedCumulativeReward();
}

bool SignInManager::ClaimCumulativeReward(std::optional<Vec2>) {
  if (!CanClaimCumulativeReward()) return false;
  Log::Info("[SignInManager] {}", GetCumulativeRewardDisplayText());
  // The reward is queued as a seed unlock, not granted as tokens, so the screen position has no
  // use here. The mark that follows is what makes a second call return false.
  ResearchInstituteMgr::Instance()->EnqueueSeedUnlock(CumulativeRewardSeedId);
  PlayerData().MarkCumulativeRewardClaimed(CUMULATIVE_REWARD_TARGET_DAYS);
  SaveGame();
  Log::Info("[SignInManager] 累计7天奖励领取成功");
  return true;
}

std::string SignInManager::GetCumulativeRewardDisplayText() {
  // The text spells out the day count and the seed id, so it has to change together with
  // CUMULATIVE_REWARD_TARGET_DAYS and CumulativeRewardSeedId.
  return "累计7天奖励：解锁种子ID 4";
}

bool SignInManager::IsUnlocked() const {
  // With UNLOCK_LEVEL at 2 the test is TrueLevel > 1, so whole levels from 2 up pass.
  return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel > UNLOCK_LEVEL - 1;
}

bool SignInManager::ShouldShowSignInPanel() {
  // Until the panel has been opened once it is due even if today is signed; after that, only while
  // today is not.
  return IsUnlocked() && (!PlayerData().HasEverOpenedSignIn || !IsTodaySigned());
}

void SignInManager::MarkSignInPanelOpened() {
  SignInPlayerData& data = PlayerData();
  // The flag is kept for the whole record, not per day, and ResetCycle leaves it set, so this
  // saves once at most.
  if (data.HasEverOpenedSignIn) return;
  data.HasEverOpenedSignIn = true;
  SaveGame();
}

}  // namespace sprout
