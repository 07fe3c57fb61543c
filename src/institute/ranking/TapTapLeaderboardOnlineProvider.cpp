/*
 * Serves the boards from TapTap's leaderboard service. A fetch resolves the board id, submits the
 * player's current score, loads the board's scores and, if asked, the player's own score, then
 * turns them into rows through RankingDataUtility. Off a phone, or when the service reports an
 * error, it answers with an empty board whose own row comes from the profile. Syncs and fetches
 * share the memory of the last submitted score and board, so an unchanged score is not sent twice
 * in a row.
 */
#include "institute/ranking/TapTapLeaderboardOnlineProvider.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/settings/GameGlobalConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/ranking/RankingDataUtility.h"

namespace sprout {
namespace {

constexpr int TopHundred = 100;
constexpr int64_t MaxInt = std::numeric_limits<int32_t>::max();

// Takes a pointer to member so that the board ids share one null check; without a loaded
// configuration the id is empty.
std::string Setting(std::string GameGlobalConfig::* member) {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings ? (*settings).*member : std::string();
}

bool IsOnDevice() {
  const RuntimePlatform platform = TapTapLeaderboardService::Get().Platform();
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

// The static string gives the missing case something to refer to after the call returns. Otherwise
// the reference points into the argument, which must outlive it.
const std::string& OrEmpty(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// The order of the list is the order of preference. The pointers themselves must not be null,
// though the optionals may be empty.
std::string FirstNonEmpty(std::initializer_list<const std::optional<std::string>*> candidates) {
  for (const std::optional<std::string>* candidate : candidates) {
    if (candidate->has_value() && !(*candidate)->empty()) return **candidate;
  }
  return {};
}

std::shared_ptr<RankingEntryData> BuildRow(RankingBoardType boardType, const RankingPlayerProfile& profile, bool isSelf,
                                           bool canViewCollection) {
  return boardType == RankingBoardType::HighScore
             ? RankingDataUtility::BuildHighScoreEntry(profile, isSelf, nullptr, canViewCollection)
             : RankingDataUtility::BuildEntry(profile, isSelf, nullptr, canViewCollection);
}

// Missing, zero and negative values all take the fallback. Larger values are capped before
// narrowing: 3000000000 becomes 2147483647 instead of wrapping.
int ClampToInt(std::optional<int64_t> value, int fallback) {
  if (!value || *value <= 0) return fallback;
  return int(std::min(*value, MaxInt));
}

// The own row when the board has none: from the profile, with no place.
std::shared_ptr<RankingEntryData> SelfFromProfile(RankingBoardType boardType, const RankingPlayerProfile& profile) {
  std::shared_ptr<RankingEntryData> self = BuildRow(boardType, profile, true, false);
  self->RankIndex = 0;
  self->IsOnLeaderboard = false;
  return self;
}

}  // namespace

std::string TapTapLeaderboardBoardConfig::NationalLeaderboardId() {
  return Setting(&GameGlobalConfig::TapNationalLeaderboardId);
}

std::string TapTapLeaderboardBoardConfig::MonthlyLeaderboardId() {
  return Setting(&GameGlobalConfig::TapMonthlyLeaderboardId);
}

std::string TapTapLeaderboardBoardConfig::HighScoreLeaderboardId() {
  return Setting(&GameGlobalConfig::TapHighScoreLeaderboardId);
}

std::string TapTapLeaderboardBoardConfig::ResolveLeaderboardId(const RankingRequest& request) {
  return ResolveLeaderboardId(request.BoardType);
}

// Friend has no id of its own and shares the national board; its fetch narrows the players through
// the collection argument instead.
std::string TapTapLeaderboardBoardConfig::ResolveLeaderboardId(RankingBoardType boardType) {
  if (boardType == RankingBoardType::Monthly) return MonthlyLeaderboardId();
  if (boardType == RankingBoardType::HighScore) return HighScoreLeaderboardId();
  return NationalLeaderboardId();
}

bool TapTapLeaderboardBoardConfig::IsHighScoreLeaderboard(const std::string& leaderboardId) {
  return leaderboardId == HighScoreLeaderboardId();
}

// Nothing is caught here, so a failed submission reaches the awaiting caller, unlike in
// FetchAsync.
Task<> TapTapLeaderboardOnlineProvider::SyncCurrentScoreAsync(RankingBoardType boardType,
                                                              RankingPlayerProfile selfProfile) {
  co_await TrySubmitCurrentScoreAsync(TapTapLeaderboardBoardConfig::ResolveLeaderboardId(boardType),
                                      std::move(selfProfile));
}

Task<std::shared_ptr<RankingResult>> TapTapLeaderboardOnlineProvider::GetNationalLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  co_return co_await FetchAsync(request, std::move(selfProfile), std::string(PublicCollection));
}

// Differs from the national fetch in name only: the board is chosen by request.BoardType, so the
// caller must set it to Monthly.
Task<std::shared_ptr<RankingResult>> TapTapLeaderboardOnlineProvider::GetMonthlyLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  co_return co_await FetchAsync(request, std::move(selfProfile), std::string(PublicCollection));
}

Task<std::shared_ptr<RankingResult>> TapTapLeaderboardOnlineProvider::GetFriendLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  co_return co_await FetchAsync(request, std::move(selfProfile), std::string(FriendCollection));
}

Task<std::shared_ptr<RankingResult>> TapTapLeaderboardOnlineProvider::FetchAsync(RankingRequest request,
                                                                                 RankingPlayerProfile selfProfile,
                                                                                 std::string collection) {
  const std::string leaderboardId = TapTapLeaderboardBoardConfig::ResolveLeaderboardId(request);
  if (!IsOnDevice()) {
    Log::Warning("TapTap 官方排行榜仅支持 Android/iOS 真机运行，当前环境跳过官方排行榜接口。");
    co_return BuildEmptyResult(request, selfProfile);
  }
  try {
    // Submitted before loading so that the scores read next can already include it. If it throws,
    // the loads are skipped and the result is the empty one.
    co_await TrySubmitCurrentScoreAsync(leaderboardId, selfProfile);
    TapTapLeaderboardService& service = TapTapLeaderboardService::Get();
    const TapTapLeaderboardScores scores =
        co_await service.LoadLeaderboardScoresAsync(leaderboardId, collection, std::nullopt, std::nullopt);
    std::optional<TapTapLeaderboardOwnScore> own;
    if (request.IncludeSelf)
      own = co_await service.LoadCurrentPlayerScoreAsync(leaderboardId, collection, std::nullopt);
    co_return BuildResult(request, selfProfile, scores, own);
  } catch (const TapTapLeaderboardError& error) {
    Log::Error("TapTap 排行榜拉取失败，code = {0}，message = {1}", error.Code, error.what());
  } catch (const std::exception& error) {
    Log::Error("TapTap 排行榜发生异常：{0}", error.what());
  }
  // Both handlers fall through to here, so a failure they catch still gives the caller a non-null
  // result.
  co_return BuildEmptyResult(request, selfProfile);
}

Task<> TapTapLeaderboardOnlineProvider::TrySubmitCurrentScoreAsync(std::string leaderboardId,
                                                                   RankingPlayerProfile selfProfile) {
  const bool isHighScore = TapTapLeaderboardBoardConfig::IsHighScoreLeaderboard(leaderboardId);
  const int score = std::max(isHighScore ? selfProfile.HighScore : selfProfile.Fans, 0);
  // A high score of 0 is not sent, while 0 fans on the other boards is.
  if (isHighScore && score < 1) co_return;
  // Only the latest pair is remembered: sending 5 to one board, 5 to another and 5 to the first
  // again submits three times.
  if (score == _lastSubmittedScore && leaderboardId == _lastSubmittedLeaderboardId) co_return;
  co_await TapTapLeaderboardService::Get().SubmitScoresAsync({{.LeaderboardId = leaderboardId, .Score = score}});
  // Recorded only once the submission has completed; a throw above leaves the old pair, so the
  // next call tries again.
  _lastSubmittedScore = score;
  _lastSubmittedLeaderboardId = leaderboardId;
}

std::shared_ptr<RankingResult> TapTapLeaderboardOnlineProvider::BuildEmptyResult(
    const RankingRequest& request, const RankingPlayerProfile& selfProfile) {
  auto result = std::make_shared<RankingResult>();
  result->Limit = request.Limit;
  if (request.IncludeSelf) result->SelfEntry = SelfFromProfile(request.BoardType, selfProfile);
  return result;
}

std::shared_ptr<RankingResult> TapTapLeaderboardOnlineProvider::BuildResult(
    const RankingRequest& request, const RankingPlayerProfile& selfProfile,
    const std::optional<TapTapLeaderboardScores>& scores, const std::optional<TapTapLeaderboardOwnScore>& ownScore) {
  auto result = std::make_shared<RankingResult>();
  result->Limit = request.Limit;
  if (scores && scores->Scores) {
    const auto& list = *scores->Scores;
    // Counts the whole list, including null slots and rows beyond the limit.
    result->TotalCount = int(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      // The limit counts rows added, not slots visited, while the fallback rank counts slots. With
      // a limit of 2 and a null in the second of three slots, the first and third are returned
      // with fallback ranks 1 and 3.
      if (int(result->TopEntries.size()) >= request.Limit) break;
      if (!list[i]) continue;
      result->TopEntries.push_back(BuildEntryFromScore(request.BoardType, *list[i], selfProfile, int(i) + 1));
    }
  }

  if (request.IncludeSelf) {
    std::shared_ptr<RankingEntryData> self;
    for (const std::shared_ptr<RankingEntryData>& row : result->TopEntries) {
      if (row->IsSelf || (!selfProfile.PlayerId.empty() && row->PlayerId == selfProfile.PlayerId)) {
        self = row;
        break;
      }
    }
    // The own row is the same object as the one in TopEntries, so these changes show in the list
    // too.
    if (self) {
      self->IsSelf = true;
      self->CanViewCollection = false;
    } else if (ownScore && ownScore->CurrentUserScore) {
      // The player has a score but is not among the returned rows. Fallback rank 0 means no place
      // unless the service names one.
      self = BuildEntryFromScore(request.BoardType, *ownScore->CurrentUserScore, selfProfile, 0, true);
      self->IsSelf = true;
      self->CanViewCollection = false;
      if (self->PlayerId.empty()) self->PlayerId = selfProfile.PlayerId;
      if (self->PlayerName.empty()) self->PlayerName = selfProfile.PlayerName;
      if (self->AvatarUrl.empty()) self->AvatarUrl = selfProfile.AvatarUrl;
    } else {
      self = SelfFromProfile(request.BoardType, selfProfile);
    }
    result->SelfEntry = self;
  }

  const std::shared_ptr<RankingEntryData>& self = result->SelfEntry;
  // Being on the leaderboard means just a positive rank here, so the top hundred is checked
  // separately: an own row at rank 150 does not qualify. The count check below keeps later fetches
  // from pushing the achievement again.
  if (request.BoardType == RankingBoardType::National && self && self->IsOnLeaderboard && self->RankIndex >= 1 &&
      self->RankIndex <= TopHundred) {
    const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
    if (achievements && achievements->GetAchieveCount(AchievementCode::Top100RankCount) < 1) {
      achievements->Push(AchievementCode::Top100RankCount, 1);
    }
  }
  return result;
}

std::shared_ptr<RankingEntryData> TapTapLeaderboardOnlineProvider::BuildEntryFromScore(
    RankingBoardType boardType, const TapTapLeaderboardScore& score, const RankingPlayerProfile& selfProfile,
    int fallbackRank, bool isOwnScore) {
  const TapTapLeaderboardUser* user = score.User ? &*score.User : nullptr;
  // The union id wins over the open id, and whichever is chosen is what gets compared with the
  // profile's PlayerId.
  std::string id = user && user->UnionId && !user->UnionId->empty() ? *user->UnionId
                                                                    : (user ? OrEmpty(user->OpenId) : std::string());
  // The answer for the player's own score is theirs whatever user it names, so it keeps their id and name.
  if (isOwnScore && id.empty()) id = selfProfile.PlayerId;
  // Empty ids are ruled out first; otherwise a row without an id would match a profile without
  // one.
  const bool isSelf = isOwnScore || (!id.empty() && !selfProfile.PlayerId.empty() && id == selfProfile.PlayerId);
  // Must be read before the placeholder id is filled in, since that id names no player whose room
  // could be visited.
  const bool canViewCollection = !id.empty();
  // A row in the seventh slot without any user id becomes "tap_rank_7", which keeps such rows
  // distinct within a board.
  if (id.empty()) id = fmt::format("tap_rank_{}", fallbackRank);

  RankingPlayerProfile profile;
  profile.PlayerId = id;
  // The local profile takes precedence for the own row, so the player sees their current name even
  // if the service holds another.
  if (isSelf && !selfProfile.PlayerName.empty()) {
    profile.PlayerName = selfProfile.PlayerName;
  } else if (user && user->Name && !user->Name->empty()) {
    profile.PlayerName = *user->Name;
  } else {
    profile.PlayerName = "玩家";
  }
  if (isSelf && !selfProfile.AvatarUrl.empty()) {
    profile.AvatarUrl = selfProfile.AvatarUrl;
  } else if (user && user->Avatar) {
    const TapTapLeaderboardAvatar& avatar = *user->Avatar;
    profile.AvatarUrl = FirstNonEmpty({&avatar.FullSizeUrl, &avatar.MediumUrl, &avatar.Url});
    // The small picture is used only when none of the three preferred addresses is filled.
    if (profile.AvatarUrl.empty()) profile.AvatarUrl = OrEmpty(avatar.SmallUrl);
  }
  const int value = ClampToInt(score.Score, 0);
  // The service gives a single number per row, so it goes into both fields and BuildRow reads the
  // one its board ranks by.
  profile.Fans = value;
  profile.HighScore = value;

  std::shared_ptr<RankingEntryData> row = BuildRow(boardType, profile, isSelf, canViewCollection);
  // The service's rank is preferred over the list position, as a list may have gaps. An own score
  // without a rank falls back to 0 and so counts as off the board.
  row->RankIndex = ClampToInt(score.Rank, fallbackRank);
  row->IsOnLeaderboard = row->RankIndex > 0;
  return row;
}

}  // namespace sprout
