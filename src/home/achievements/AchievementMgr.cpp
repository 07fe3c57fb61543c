#include "home/achievements/AchievementMgr.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void AchievementMgr::OnCreateMge() {
  NotBuilt();
}

void AchievementMgr::Push(AchievementCode /*code*/, int64_t /*count*/) {
  NotBuilt();
}

void AchievementMgr::UpdateCode(AchievementCode /*code*/, int64_t /*value*/) {
  NotBuilt();
}

}  // namespace sprout
