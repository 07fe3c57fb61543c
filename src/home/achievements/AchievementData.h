#pragma once

#include <cstdint>
#include <vector>

#include "home/achievements/AchievementCode.h"

namespace sprout {

// One counter.
struct AchievementInfo {
  AchievementCode Code = AchievementCode::None;
  int64_t Count = 0;

  FIELDS(AchievementInfo, Code, Count)
};

// The player's achievements, and the counters that lead to them.
struct AchievementData {
  // In the order in which they were completed.
  std::vector<int> AchieveIDs;
  std::vector<AchievementInfo> AchievementInfos;

  FIELDS(AchievementData, AchieveIDs, AchievementInfos)
};

}  // namespace sprout
