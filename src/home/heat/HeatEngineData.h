#pragma once

#include <cstdint>
#include <string>

#include "framework/numbers/PeriodicityNumber.h"

namespace sprout {

// The state of the heat gauge.
struct HeatEngineData {
  static constexpr int DailyCooldownResets = 2;

  int Heat = 0;
  int Overheat = 0;
  bool InCooldown = false;
  // In milliseconds; 0 when there is no cooldown.
  int64_t CooldownStartTimestamp = 0;
  int Stars = 0;
  bool JackpotGoldHit = false;
  bool JackpotRPHit = false;
  int TodayAdCount = 0;
  bool FirstAdUsed = false;
  int TotalCultivationCount = 0;
  // As "yyyy-MM-dd".
  std::string LastDailyResetDate;
  PeriodicityNumber AdCooldownReduceCount{DailyCooldownResets};

  FIELDS(HeatEngineData, Heat, Overheat, InCooldown, CooldownStartTimestamp, Stars, JackpotGoldHit, JackpotRPHit,
         TodayAdCount, FirstAdUsed, TotalCultivationCount, LastDailyResetDate, AdCooldownReduceCount)
};

}  // namespace sprout
