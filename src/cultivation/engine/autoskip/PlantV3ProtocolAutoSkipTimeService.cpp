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

int TodayKey() {
  return GameManager::GetDayKey(LocalNow());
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
  institute.PlantV3ProtocolAutoSkipDailyFreeDate = TodayKey();
  institute.PlantV3ProtocolAutoSkipDailyFreeClaimed = true;
  Account::Instance()->Save(SaveData::Game);
  return granted;
}

}  // namespace sprout
