#pragma once

#include <cstdint>
#include <string>

#include "devtools/console/GMCommands.h"

namespace sprout {

// What the run simulator compares before and after: the player's currencies and the institute's progress.
struct GMCommands::SimSnapshot {
  int64_t Gold = 0;
  int64_t Rp = 0;
  int64_t Exp = 0;
  int Fans = 0;
  int Heat = 0;
  int Stars = 0;
  int TotalPlayedRounds = 0;
  int DaysToExpo = 0;
};

// One simulated cultivation: what was drawn, and what it changed.
struct GMCommands::SimRoundResult {
  static SimRoundResult Fail(std::string message) { return {.Success = false, .ErrorMessage = std::move(message)}; }

  bool Success = false;
  std::string ErrorMessage;
  std::string CropName;
  // "GREEN", "BLUE" or "RED".
  std::string StrategyName;
  // "D" to "S".
  std::string Quality;
  int64_t GoldDelta = 0;
  int64_t RpDelta = 0;
  int64_t ExpDelta = 0;
  int FanDelta = 0;
  int HeatDelta = 0;
  int StarDelta = 0;
};

}  // namespace sprout
