/*
 * Declares the online source of ranking boards, backed by the store's leaderboard service, and the
 * class that maps a board to its id there. The national, monthly and friend getters share one
 * signature and differ in the board and the collection they stand for, which FetchAsync takes as a
 * string. The static builders turn fetched scores into the result type of the ranking screen, and
 * the two private fields remember the last submission.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "institute/ranking/RankingProviders.h"
#include "platform/taptap/TapTapLeaderboardService.h"

namespace sprout {

// The app's three boards on the store's leaderboard service, from the game settings.
class TapTapLeaderboardBoardConfig {
 public:
  static std::string NationalLeaderboardId();
  static std::string MonthlyLeaderboardId();
  static std::string HighScoreLeaderboardId();

  static std::string ResolveLeaderboardId(const RankingRequest& request);
  static std::string ResolveLeaderboardId(RankingBoardType boardType);
  static bool IsHighScoreLeaderboard(const std::string& leaderboardId);
};

// The boards of the store's leaderboard service. Off a phone, and on any failure of a fetch, it answers empty.
class TapTapLeaderboardOnlineProvider : public IRankingBoardProvider {
 public:
  // FetchAsync takes a std::string, and a string_view does not convert to one implicitly, so a
  // caller has to build the string from these names.
  static constexpr std::string_view PublicCollection = "public";
  static constexpr std::string_view FriendCollection = "friends";

  // The task-returning methods take their arguments by value, because a suspended coroutine can
  // outlive the caller's objects and a reference parameter would then dangle.
  Task<> SyncCurrentScoreAsync(RankingBoardType boardType, RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetNationalLeaderboardAsync(RankingRequest request,
                                                                   RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetMonthlyLeaderboardAsync(RankingRequest request,
                                                                  RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetFriendLeaderboardAsync(RankingRequest request,
                                                                 RankingPlayerProfile selfProfile) override;

  // Sends the value that belongs to that board, unless it is the one last sent there.
  Task<> TrySubmitCurrentScoreAsync(std::string leaderboardId, RankingPlayerProfile selfProfile);

  static std::shared_ptr<RankingResult> BuildEmptyResult(const RankingRequest& request,
                                                         const RankingPlayerProfile& selfProfile);
  // The board's scores and the player's own score are separate optionals, so either can be missing
  // without the other. Being static, the builders work from their arguments and touch no
  // submission state.
  static std::shared_ptr<RankingResult> BuildResult(const RankingRequest& request,
                                                    const RankingPlayerProfile& selfProfile,
                                                    const std::optional<TapTapLeaderboardScores>& scores,
                                                    const std::optional<TapTapLeaderboardOwnScore>& ownScore);
  static std::shared_ptr<RankingEntryData> BuildEntryFromScore(RankingBoardType boardType,
                                                               const TapTapLeaderboardScore& score,
                                                               const RankingPlayerProfile& selfProfile,
                                                               int fallbackRank);

 private:
  Task<std::shared_ptr<RankingResult>> FetchAsync(RankingRequest request, RankingPlayerProfile selfProfile,
                                                  std::string collection);

  // Starts at -1 rather than 0, so a first score of 0 still differs from it.
  int _lastSubmittedScore = -1;
  // Belongs with _lastSubmittedScore: a repeat means the same value on the same board, so the two
  // have to change together.
  std::string _lastSubmittedLeaderboardId;
};

}  // namespace sprout
