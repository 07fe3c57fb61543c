#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"

#include <algorithm>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "engine/system/Clock.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"
#include "institute/research/ResearchInstituteData.h"

namespace sprout {
namespace {

AccountGameData& GameData() {
  return *Account::Instance()->AccountGameData;
}

// By the most trusted clock that is running.
DateTime LocalNow() {
  const DateTime trusted = OfflineMgr::NowLocalTime();
  if (trusted != DateTime()) return trusted;
  const int64_t stamp = GameManager::HasInstance() ? GameManager::Instance()->CurrentTime : 0;
  return stamp > 0 ? TimeDateExp::GetDateTime13(stamp) : Clock::Now();
}

// The day that the free pass is kept for now: the stored one until it has turned, else today.
int FreeGrantDayKey(const ResearchInstituteData& institute) {
  const DateTime now = LocalNow();
  const int stored = institute.PlantV3ProtocolAutoSkipDailyFreeDate;
  return HasDayTurned(DateOfDayNumber(stored), now) ? GameManager::GetDayKey(now) : stored;
}

}  // namespace

float PlantV3ProtocolAutoSkipTimeService::RemainingSeconds() const {
  const auto& timer = GameData().PlantV3ProtocolAutoSkipTimer;
  return timer ? std::max(0.0f, timer->RemainingTime()) : 0;
}

float PlantV3ProtocolAutoSkipTimeService::TotalSeconds() const {
  const auto& timer = GameData().PlantV3ProtocolAutoSkipTimer;
  return timer ? std::max(0.0f, timer->Duration()) : 0;
}

bool PlantV3ProtocolAutoSkipTimeService::IsDailyFreeGrantAvailable() const {
  const ResearchInstituteData& institute = *GameData().ResearchInstituteData;
  return !institute.PlantV3ProtocolAutoSkipDailyFreeClaimed ||
         HasDayTurned(DateOfDayNumber(institute.PlantV3ProtocolAutoSkipDailyFreeDate), LocalNow());
}

void PlantV3ProtocolAutoSkipTimeService::RenewDailyFreeGrant() const {
  if (!IsDailyFreeGrantAvailable()) return;
  ResearchInstituteData& institute = *GameData().ResearchInstituteData;
  // Dated now, so that a pass taken later under a clock set back a day keeps this day and is not free again.
  institute.PlantV3ProtocolAutoSkipDailyFreeDate = FreeGrantDayKey(institute);
  institute.PlantV3ProtocolAutoSkipDailyFreeClaimed = false;
}

float PlantV3ProtocolAutoSkipTimeService::GrantAdTime(const PlantV3ProtocolAutoSkipConfig* config) const {
  const float kept = config && config->StackAdDuration() ? RemainingSeconds() : 0;
  float duration = config ? config->AdGrantSeconds() + kept : 0;
  if (config && config->MaxDurationSeconds() > 0) duration = std::min(duration, config->MaxDurationSeconds());

  GameData().PlantV3ProtocolAutoSkipTimer = OfflineTimeHandler::CreateHandler(duration);
  Account::Instance()->Save(SaveData::Game);
  return std::max(0.0f, duration - kept);
}

float PlantV3ProtocolAutoSkipTimeService::GrantDailyFreeTime(const PlantV3ProtocolAutoSkipConfig* config) const {
  if (!IsDailyFreeGrantAvailable()) return 0;
  const float granted = GrantAdTime(config);
  if (granted <= 0) return 0;

  ResearchInstituteData& institute = *GameData().ResearchInstituteData;
  // A day kept ahead stays so: the pass taken now is that day's, or it would be free again when that day comes.
  institute.PlantV3ProtocolAutoSkipDailyFreeDate = FreeGrantDayKey(institute);
  institute.PlantV3ProtocolAutoSkipDailyFreeClaimed = true;
  Account::Instance()->Save(SaveData::Game);
  return granted;
}

}  // namespace sprout
