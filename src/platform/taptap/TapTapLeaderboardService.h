#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "platform/taptap/TapTapService.h"

namespace sprout {

// A failure that the leaderboard service reports, with its code.
class TapTapLeaderboardError : public std::runtime_error {
 public:
  TapTapLeaderboardError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}

  int Code;
};

// A player's picture, in the sizes the service has. Any may be missing.
struct TapTapLeaderboardAvatar {
  std::optional<std::string> FullSizeUrl;
  std::optional<std::string> MediumUrl;
  std::optional<std::string> Url;
  std::optional<std::string> SmallUrl;
};

struct TapTapLeaderboardUser {
  std::optional<std::string> UnionId;
  std::optional<std::string> OpenId;
  std::optional<std::string> Name;
  std::optional<TapTapLeaderboardAvatar> Avatar;
};

// One place on a board.
struct TapTapLeaderboardScore {
  std::optional<int64_t> Rank;
  std::optional<int64_t> Score;
  std::optional<TapTapLeaderboardUser> User;
};

// One page of a board. An absent list, or absent scores within it, are what the service may answer.
struct TapTapLeaderboardScores {
  std::optional<std::vector<std::optional<TapTapLeaderboardScore>>> Scores;
  std::optional<std::string> NextPage;
};

// The player's own place on a board.
struct TapTapLeaderboardOwnScore {
  std::optional<TapTapLeaderboardScore> CurrentUserScore;
};

struct TapTapLeaderboardScoreItem {
  std::string LeaderboardId;
  int64_t Score = 0;
};

// The store's leaderboards on the phone. The one among the Singletons, or else LocalTapTapLeaderboard. Every call
// throws TapTapLeaderboardError for what the service refuses.
class TapTapLeaderboardService {
 public:
  static TapTapLeaderboardService& Get();

  virtual ~TapTapLeaderboardService() = default;

  virtual RuntimePlatform Platform() const = 0;

  virtual Task<> SubmitScoresAsync(std::vector<TapTapLeaderboardScoreItem> scores) = 0;
  // One page of a board in a collection ("public" or "friends"); no page token starts at the top.
  virtual Task<TapTapLeaderboardScores> LoadLeaderboardScoresAsync(std::string leaderboardId, std::string collection,
                                                                   std::optional<std::string> nextPage,
                                                                   std::optional<std::string> periodToken) = 0;
  virtual Task<TapTapLeaderboardOwnScore> LoadCurrentPlayerScoreAsync(std::string leaderboardId, std::string collection,
                                                                      std::optional<std::string> periodToken) = 0;
};

}  // namespace sprout
