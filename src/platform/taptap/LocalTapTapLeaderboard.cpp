#include "platform/taptap/LocalTapTapLeaderboard.h"

#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "platform/taptap/TapTapService.h"

namespace sprout {

TapTapLeaderboardService& TapTapLeaderboardService::Get() {
  TapTapLeaderboardService* chosen = Singletons::Find<TapTapLeaderboardService>();
  return chosen ? *chosen : Singletons::Put<TapTapLeaderboardService>(std::make_shared<LocalTapTapLeaderboard>());
}

Task<> LocalTapTapLeaderboard::Answer() {
  co_await NextFrame();
  if (Outcome == StandInOutcome::Fails) throw TapTapLeaderboardError(FailureCode, "本机排行榜服务出错");
  if (Outcome == StandInOutcome::Stalls) co_await WaitUntil([] { return false; });
}

std::optional<TapTapLeaderboardScore> LocalTapTapLeaderboard::OwnScore(const std::string& leaderboardId) const {
  const auto found = _scores.find(leaderboardId);
  if (found == _scores.end()) return std::nullopt;
  const std::string id = TapTapService::Get().DeviceId();
  return TapTapLeaderboardScore{.Rank = 1, .Score = found->second, .User = TapTapLeaderboardUser{.OpenId = id}};
}

Task<> LocalTapTapLeaderboard::SubmitScoresAsync(std::vector<TapTapLeaderboardScoreItem> scores) {
  co_await Answer();
  for (const TapTapLeaderboardScoreItem& item : scores)
    _scores[item.LeaderboardId] = item.Score;
}

Task<TapTapLeaderboardScores> LocalTapTapLeaderboard::LoadLeaderboardScoresAsync(
    std::string leaderboardId, std::string /*collection*/, std::optional<std::string> /*nextPage*/,
    std::optional<std::string> /*periodToken*/) {
  co_await Answer();
  TapTapLeaderboardScores page;
  page.Scores.emplace();
  if (std::optional<TapTapLeaderboardScore> own = OwnScore(leaderboardId)) page.Scores->push_back(std::move(own));
  co_return page;
}

Task<TapTapLeaderboardOwnScore> LocalTapTapLeaderboard::LoadCurrentPlayerScoreAsync(
    std::string leaderboardId, std::string /*collection*/, std::optional<std::string> /*periodToken*/) {
  co_await Answer();
  co_return TapTapLeaderboardOwnScore{.CurrentUserScore = OwnScore(leaderboardId)};
}

}  // namespace sprout
