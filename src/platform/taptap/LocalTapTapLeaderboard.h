#pragma once

#include <map>
#include <string>

#include "platform/StandIn.h"
#include "platform/taptap/TapTapLeaderboardService.h"

namespace sprout {

// The desktop's stand-in. Nothing leaves the machine: it keeps the scores this player submits for as long as the
// game runs, and every board holds only that player.
class LocalTapTapLeaderboard : public TapTapLeaderboardService {
 public:
  static constexpr int FailureCode = 500;

  StandInOutcome Outcome = StandInOutcome::Works;

  RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }

  Task<> SubmitScoresAsync(std::vector<TapTapLeaderboardScoreItem> scores) override;
  Task<TapTapLeaderboardScores> LoadLeaderboardScoresAsync(std::string leaderboardId, std::string collection,
                                                           std::optional<std::string> nextPage,
                                                           std::optional<std::string> periodToken) override;
  Task<TapTapLeaderboardOwnScore> LoadCurrentPlayerScoreAsync(std::string leaderboardId, std::string collection,
                                                              std::optional<std::string> periodToken) override;

 private:
  // Throws or never returns, as the outcome says.
  Task<> Answer();
  std::optional<TapTapLeaderboardScore> OwnScore(const std::string& leaderboardId) const;

  std::map<std::string, int64_t> _scores;
};

}  // namespace sprout
