#pragma once

#include <memory>

#include "engine/flow/Task.h"
#include "institute/ranking/RankingData.h"

namespace sprout {

// A source of boards.
class IRankingBoardProvider {
 public:
  virtual ~IRankingBoardProvider() = default;

  // Sends the profile's present value to one board.
  virtual Task<> SyncCurrentScoreAsync(RankingBoardType boardType, RankingPlayerProfile selfProfile) = 0;
  virtual Task<std::shared_ptr<RankingResult>> GetNationalLeaderboardAsync(RankingRequest request,
                                                                           RankingPlayerProfile selfProfile) = 0;
  virtual Task<std::shared_ptr<RankingResult>> GetMonthlyLeaderboardAsync(RankingRequest request,
                                                                          RankingPlayerProfile selfProfile) = 0;
  virtual Task<std::shared_ptr<RankingResult>> GetFriendLeaderboardAsync(RankingRequest request,
                                                                         RankingPlayerProfile selfProfile) = 0;
};

class IRankingSelfProfileProvider {
 public:
  virtual ~IRankingSelfProfileProvider() = default;

  virtual RankingPlayerProfile GetSelfProfile() = 0;
};

// Turns a row into a visit to that player's collection room.
class IRankingCollectionGateway {
 public:
  virtual ~IRankingCollectionGateway() = default;

  virtual void OpenCollection(std::shared_ptr<RankingEntryData> entry) = 0;
};

// The player as the account and the institute know them.
class LocalRankingSelfProfileProvider : public IRankingSelfProfileProvider {
 public:
  RankingPlayerProfile GetSelfProfile() override;
};

}  // namespace sprout
