#include "server/modules/NimboLeaderboardModule.h"

namespace sprout {

namespace {

std::string RankPath(const std::string& rankKey, std::string_view suffix) {
  return "/ranks/" + NimboHttpClient::EscapePathSegment(rankKey, "rankKey") + std::string(suffix);
}

}  // namespace

Task<std::vector<NimboLeaderboardEntry>> NimboLeaderboardModule::GetTopAsync(std::string rankKey, int32_t limit) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/top");
  co_return co_await ExecuteAsync<std::vector<NimboLeaderboardEntry>>(
      [path = std::move(path), query = CreateLimitQuery(limit)](NimboContextPtr context) {
        return GetEntriesAsync(std::move(context), path, query);
      });
}

Task<std::shared_ptr<NimboLeaderboardPlayerRank>> NimboLeaderboardModule::GetMeAsync(std::string rankKey) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/me");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboLeaderboardPlayerRank>>(
      [path = std::move(path)](NimboContextPtr context) { return GetMeInternalAsync(std::move(context), path); });
}

Task<std::vector<NimboLeaderboardEntry>> NimboLeaderboardModule::GetAroundMeAsync(std::string rankKey, int32_t range) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/around-me");
  co_return co_await ExecuteAsync<std::vector<NimboLeaderboardEntry>>(
      [path = std::move(path), query = CreateRangeQuery(range)](NimboContextPtr context) {
        return GetEntriesAsync(std::move(context), path, query);
      });
}

Task<> NimboLeaderboardModule::SubmitScoreAsync(std::string rankKey, int64_t score) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/score");
  co_await ExecuteAsync([path = std::move(path), score](NimboContextPtr context) {
    return SubmitScoreInternalAsync(std::move(context), path, score);
  });
}

Task<std::shared_ptr<NimboRankSeasonInfo>> NimboLeaderboardModule::GetCurrentSeasonAsync(std::string rankKey) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/season/current");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboRankSeasonInfo>>(
      [path = std::move(path)](NimboContextPtr context) { return GetSeasonInternalAsync(std::move(context), path); });
}

Task<std::vector<NimboRankSeasonInfo>> NimboLeaderboardModule::GetSeasonHistoryAsync(std::string rankKey,
                                                                                     int32_t limit) {
  ValidateRankKey(rankKey);
  std::string path = RankPath(rankKey, "/history");
  co_return co_await ExecuteAsync<std::vector<NimboRankSeasonInfo>>(
      [path = std::move(path), query = CreateLimitQuery(limit)](NimboContextPtr context) {
        return GetSeasonsInternalAsync(std::move(context), path, query);
      });
}

Task<std::vector<NimboLeaderboardEntry>> NimboLeaderboardModule::GetSeasonHistoryDetailAsync(std::string rankKey,
                                                                                             std::string seasonId,
                                                                                             int32_t limit) {
  ValidateRankKey(rankKey);
  RequireNotEmpty(seasonId, "seasonId");
  std::string path = RankPath(rankKey, "/history/") + NimboHttpClient::EscapePathSegment(seasonId, "seasonId");
  co_return co_await ExecuteAsync<std::vector<NimboLeaderboardEntry>>(
      [path = std::move(path), query = CreateLimitQuery(limit)](NimboContextPtr context) {
        return GetEntriesAsync(std::move(context), path, query);
      });
}

NimboQuery NimboLeaderboardModule::CreateLimitQuery(int32_t limit) {
  NimboQuery query;
  if (limit >= 1) query["limit"] = std::to_string(limit);
  return query;
}

NimboQuery NimboLeaderboardModule::CreateRangeQuery(int32_t range) {
  NimboQuery query;
  if (range >= 1) query["range"] = std::to_string(range);
  return query;
}

void NimboLeaderboardModule::ValidateRankKey(const std::string& rankKey) {
  RequireNotEmpty(rankKey, "rankKey");
}

Task<std::vector<NimboLeaderboardEntry>> NimboLeaderboardModule::GetEntriesAsync(NimboContextPtr context,
                                                                                 std::string path, NimboQuery query) {
  const NimboValue data = co_await context->Http.GetRawDataAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToLeaderboardEntries(data);
}

Task<std::shared_ptr<NimboLeaderboardPlayerRank>> NimboLeaderboardModule::GetMeInternalAsync(NimboContextPtr context,
                                                                                             std::string path) {
  const NimboValue data = co_await context->Http.GetRawDataAsync(std::move(path), {}, true);
  co_return NimboModelMapper::ToLeaderboardPlayerRank(NimboModelMapper::ExtractObject(data));
}

Task<> NimboLeaderboardModule::SubmitScoreInternalAsync(NimboContextPtr context, std::string path, int64_t score) {
  NimboObject body;
  body["score"] = score;
  co_await context->Http.PostJsonRawAsync(std::move(path), std::move(body), true);
}

Task<std::shared_ptr<NimboRankSeasonInfo>> NimboLeaderboardModule::GetSeasonInternalAsync(NimboContextPtr context,
                                                                                          std::string path) {
  const NimboValue data = co_await context->Http.GetRawDataAsync(std::move(path), {}, true);
  co_return NimboModelMapper::ToRankSeasonInfo(NimboModelMapper::ExtractObject(data));
}

Task<std::vector<NimboRankSeasonInfo>> NimboLeaderboardModule::GetSeasonsInternalAsync(NimboContextPtr context,
                                                                                       std::string path,
                                                                                       NimboQuery query) {
  const NimboValue data = co_await context->Http.GetRawDataAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToRankSeasonInfos(data);
}

}  // namespace sprout
