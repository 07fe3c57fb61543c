#pragma once

#include <algorithm>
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
  // The code's counter, made at 0 when there is none.
  AchievementInfo& GetCodeInfo(AchievementCode code);
  void AddCode(AchievementCode code, int64_t count);
  void SetCode(AchievementCode code, int64_t value) { GetCodeInfo(code).Count = value; }
  bool HasAchievement(int id) const { return std::ranges::find(AchieveIDs, id) != AchieveIDs.end(); }

  // In the order in which they were completed.
  std::vector<int> AchieveIDs;
  // At most one for each code, in the order of first use.
  std::vector<AchievementInfo> AchievementInfos;

  FIELDS(AchievementData, AchieveIDs, AchievementInfos)
};

}  // namespace sprout
