#pragma once

#include <memory>

#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"
#include "institute/ranking/RankingProviders.h"

namespace sprout {

class LocalRankingBoardProvider;

// The leaderboards: the rows of a board, and the player's own row. The store's boards serve on a phone; elsewhere,
// and whenever no online provider is installed, generated boards of invented players do.
class RankingService : public MgrBase<RankingService> {
 public:
  RankingService();
  ~RankingService() override;

  Task<std::shared_ptr<RankingResult>> GetLeaderboardAsync(RankingRequest request);
  // The national board, then the monthly one; a failure of the first ends it.
  Task<> SyncCurrentScoreAsync();
  // Sends the player's present score to one board.
  Task<> SyncCurrentScoreAsync(RankingBoardType boardType);
  // Does nothing while no gateway is installed.
  void RequestOpenCollection(std::shared_ptr<RankingEntryData> entry);

  // Whether the boards come from this machine.
  bool IsLocalBoards() const { return OnlineProvider == nullptr; }

  std::shared_ptr<IRankingCollectionGateway> CollectionGateway;
  std::shared_ptr<IRankingBoardProvider> OnlineProvider;

 protected:
  void OnCreateMge() override;

 private:
  IRankingBoardProvider& Provider();

  std::shared_ptr<IRankingSelfProfileProvider> _selfProfileProvider;
  std::shared_ptr<LocalRankingBoardProvider> _localProvider;
};

}  // namespace sprout
