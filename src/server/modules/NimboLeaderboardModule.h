/*
 * Declares the calls that read and post leaderboard scores, current and past seasons included. The
 * public methods take plain arguments; the private statics that return tasks take a context and a
 * ready path instead, and so work without the module object. Strings, paths and queries are passed
 * to the tasks by value, so a suspended call holds its own copies and the caller's may go.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// The server's leaderboards, each addressed by a rank key that the server knows. Reached as Nimbo::Leaderboard().
class NimboLeaderboardModule final : public NimboModuleBase {
 public:
  // A limit or range below 1 leaves it to the server.
  Task<std::vector<NimboLeaderboardEntry>> GetTopAsync(std::string rankKey, int32_t limit = 20);
  // Null when the server has no standing for the caller.
  Task<std::shared_ptr<NimboLeaderboardPlayerRank>> GetMeAsync(std::string rankKey);
  Task<std::vector<NimboLeaderboardEntry>> GetAroundMeAsync(std::string rankKey, int32_t range = 10);
  Task<> SubmitScoreAsync(std::string rankKey, int64_t score);
  // The pointer type allows null, so test the result before reading it.
  Task<std::shared_ptr<NimboRankSeasonInfo>> GetCurrentSeasonAsync(std::string rankKey);
  Task<std::vector<NimboRankSeasonInfo>> GetSeasonHistoryAsync(std::string rankKey, int32_t limit = 20);
  // rankKey and seasonId are both strings: swapped arguments would still compile.
  Task<std::vector<NimboLeaderboardEntry>> GetSeasonHistoryDetailAsync(std::string rankKey, std::string seasonId,
                                                                       int32_t limit = 20);

 private:
  // Static, as the query depends on the limit alone.
  static NimboQuery CreateLimitQuery(int32_t limit);
  static NimboQuery CreateRangeQuery(int32_t range);
  // Returns nothing, so throwing is its only way to refuse a key.
  static void ValidateRankKey(const std::string& rankKey);

  static Task<std::vector<NimboLeaderboardEntry>> GetEntriesAsync(NimboContextPtr context, std::string path,
                                                                  NimboQuery query);
  static Task<std::shared_ptr<NimboLeaderboardPlayerRank>> GetMeInternalAsync(NimboContextPtr context,
                                                                              std::string path);
  static Task<> SubmitScoreInternalAsync(NimboContextPtr context, std::string path, int64_t score);
  static Task<std::shared_ptr<NimboRankSeasonInfo>> GetSeasonInternalAsync(NimboContextPtr context, std::string path);
  static Task<std::vector<NimboRankSeasonInfo>> GetSeasonsInternalAsync(NimboContextPtr context, std::string path,
                                                                        NimboQuery query);
};

}  // namespace sprout
