#pragma once

#include <cstdint>

#include "framework/singletons/MgrBase.h"
#include "home/achievements/AchievementCode.h"

namespace sprout {

// Counts what the player does, and awards the achievements.
class AchievementMgr : public MgrBase<AchievementMgr> {
 public:
  void Push(AchievementCode code, int64_t count);
  // Sets the counter, where Push adds to it.
  void UpdateCode(AchievementCode code, int64_t value);

 protected:
  void OnCreateMge() override;
};

}  // namespace sprout
