/*
 * Routes the board request, both score syncs and the collection request to NotBuilt() without
 * reading their arguments or touching a provider; the board request is written to return an empty,
 * non-null result, not a null pointer.
 */
#include "institute/ranking/RankingService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

RankingService::RankingService() = default;
RankingService::~RankingService() = default;

void RankingService::OnCreateMge() {}

Task<std::shared_ptr<RankingResult>> RankingService::GetLeaderboardAsync(RankingRequest /*request*/) {
  NotBuilt();
  co_return std::make_shared<RankingResult>();
}

Task<> RankingService::SyncCurrentScoreAsync() {
  NotBuilt();
  co_return;
}

Task<> RankingService::SyncCurrentScoreAsync(RankingBoardType /*boardType*/) {
  NotBuilt();
  co_return;
}

void RankingService::RequestOpenCollection(std::shared_ptr<RankingEntryData> /*entry*/) {
  NotBuilt();
}

}  // namespace sprout
