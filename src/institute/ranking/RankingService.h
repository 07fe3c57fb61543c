#pragma once

#include "engine/flow/Task.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

enum class RankingBoardType { National, Monthly, Friend, HighScore };

// The leaderboards.
class RankingService : public MgrBase<RankingService> {
 public:
  // Sends the player's present score to one board.
  Task<> SyncCurrentScoreAsync(RankingBoardType boardType);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
