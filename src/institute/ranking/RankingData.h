#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomSaveData.h"
#include "engine/fields/Fields.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

enum class RankingBoardType : int32_t { National = 0, Monthly = 1, Friend = 2, HighScore = 3 };
ENUM_NAMES(RankingBoardType, National, Monthly, Friend, HighScore)

struct RankingRequest {
  RankingBoardType BoardType = RankingBoardType::National;
  // The most rows to return.
  int Limit = 100;
  // Whether the player's own row takes part in the ranking and is returned.
  bool IncludeSelf = true;
};

// One player as the providers see them.
struct RankingPlayerProfile {
  std::string PlayerId;
  std::string PlayerName;
  std::string AvatarUrl;
  int Fans = 0;
  int HighScore = 0;
};

// One row of a board.
struct RankingEntryData {
  std::string PlayerId;
  std::string PlayerName;
  std::string AvatarUrl;
  // What the row is ranked by: fans, or the score on the high-score board.
  int Fans = 0;
  // 1-based; 0 is no place.
  int RankIndex = 0;
  bool IsSelf = false;
  // Has a place within the board's limit.
  bool IsOnLeaderboard = false;
  // Offers a visit to the player's collection room; never on the own row.
  bool CanViewCollection = false;
  EResearchRank RankTier = EResearchRank::Bronze;
  // Stars of the top rank, else 0.
  int RankStar = 0;
  std::string RankName;
  std::string RankDisplayText;
  // A room that travels with the row; online rows have none, and load theirs when visited.
  std::shared_ptr<CollectionRoomSaveData> CollectionSnapshot;
};

struct RankingResult {
  int Limit = 0;
  // How many rows the source had, before the limit.
  int TotalCount = 0;
  // In board order, at most Limit.
  std::vector<std::shared_ptr<RankingEntryData>> TopEntries;
  std::shared_ptr<RankingEntryData> SelfEntry;
};

}  // namespace sprout
