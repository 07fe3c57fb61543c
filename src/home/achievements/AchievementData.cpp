/*
 * Finds or creates the counter for a code by linear search, and adds to it.
 */
#include "home/achievements/AchievementData.h"

#include "engine/core/Numbers.h"

namespace sprout {

AchievementInfo& AchievementData::GetCodeInfo(AchievementCode code) {
  // The returned reference points into the vector, so a later call that appends a counter can
  // invalidate it.
  const auto found = std::ranges::find(AchievementInfos, code, &AchievementInfo::Code);
  if (found != AchievementInfos.end()) return *found;
  return AchievementInfos.emplace_back(AchievementInfo{code, 0});
}

void AchievementData::AddCode(AchievementCode code, int64_t count) {
  AchievementInfo& info = GetCodeInfo(code);
  info.Count = SaturatingAdd(info.Count, count);
}

}  // namespace sprout
