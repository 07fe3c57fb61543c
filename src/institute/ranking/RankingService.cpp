#include "institute/ranking/RankingService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Task<> RankingService::SyncCurrentScoreAsync(RankingBoardType /*boardType*/) {
  NotBuilt();
  co_return;
}

}  // namespace sprout
