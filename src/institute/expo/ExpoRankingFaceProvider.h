#pragma once

#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/ranking/RankingService.h"

namespace sprout {

struct RankingEntryData;
struct RankingResult;

// Lends the expo's competitors the faces of players from the leaderboards, kept for when no board can be reached.
class ExpoRankingFaceProvider {
 public:
  static constexpr const char* FallbackOpponentName = "XX玩家";

  // The national board's players, then the monthly board's, without the player; else the faces kept from last time;
  // else `limit` faceless "XX玩家".
  static Task<std::vector<RankingFaceData>> LoadFacePoolAsync(int limit);
  // The pool with the board's faces after it; a board that fails is logged and adds nothing.
  static Task<std::vector<RankingFaceData>> AppendBoardFacePoolAsync(std::vector<RankingFaceData> facePool,
                                                                     RankingBoardType boardType, int limit);
  static std::vector<RankingFaceData> BuildFacePool(const RankingResult& result);
  static bool IsSelfEntry(const RankingEntryData& entry, const std::string& selfPlayerId, const std::string& selfName);
  static std::vector<RankingFaceData> BuildFallbackFacePool(int limit);
};

}  // namespace sprout
