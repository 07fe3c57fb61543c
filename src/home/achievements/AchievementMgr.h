#pragma once

#include <cstdint>

#include "framework/singletons/MgrBase.h"
#include "home/achievements/AchievementCode.h"

namespace sprout {

// Counts what the player does, and awards the achievements.
class AchievementMgr : public MgrBase<AchievementMgr> {
 public:
  void Push(AchievementCode code, int64_t count);

 protected:
  void OnCreateMge() override;
};

}  // namespace sprout
