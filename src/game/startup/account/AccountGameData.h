#pragma once

#include <string>

#include "framework/json/SavedRecord.h"

namespace sprout {

// The game document: the player's currencies and progress.
struct AccountGameData {
  // By protocol colour: "GREEN", "BLUE" and "RED".
  LiteDictionary<std::string, int> MvpStrategyLevels;

  FIELDS(AccountGameData, MvpStrategyLevels)
};

}  // namespace sprout
