#pragma once

#include <string_view>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "home/achievements/AchievementCode.h"

namespace sprout {

// What the end of a protocol counts towards.
struct ProtocolFeats {
  // Feats speak of this total, whatever the limit of the game.
  static constexpr int TwentyOne = 21;
  // So many correct guesses in Extreme are a feat.
  static constexpr int NotableGuessCount = 3;

  static ProtocolFeats Of(const ProtocolResult& result, const PlantV3RunData& runData, const PlantV3ConfigData& config);

  std::vector<AchievementCode> Achievements;
  // Among the DailyQuestVarKeys.
  std::vector<std::string_view> DailyKeys;
};

}  // namespace sprout
