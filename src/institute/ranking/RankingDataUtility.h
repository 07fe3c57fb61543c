#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "institute/expo/StarExpoConfig.h"
#include "institute/ranking/RankingData.h"

namespace sprout {

// Builds and places rows.
class RankingDataUtility {
 public:
  // Ranked by the profile's fans.
  static std::shared_ptr<RankingEntryData> BuildEntry(const RankingPlayerProfile& profile, bool isSelf,
                                                      std::shared_ptr<CollectionRoomSaveData> collectionSnapshot,
                                                      bool canViewCollection);
  // Ranked by the profile's best score; the rank still follows its fans.
  static std::shared_ptr<RankingEntryData> BuildHighScoreEntry(
      const RankingPlayerProfile& profile, bool isSelf, std::shared_ptr<CollectionRoomSaveData> collectionSnapshot,
      bool canViewCollection);
  // Places the rows in list order.
  static void AssignRanking(const std::vector<std::shared_ptr<RankingEntryData>>& entries, int limit);
  // Gives the own row its place in the sorted rows when it is among them, and makes it the result's own row.
  static void TryAttachSelfRanking(RankingResult& result, std::shared_ptr<RankingEntryData> selfEntry,
                                   const std::vector<std::shared_ptr<RankingEntryData>>& sortedEntries);
  // The same for the same key and board on every machine.
  static int32_t BuildSeed(const std::string& baseKey, RankingBoardType boardType);

  static int ResolveRankIndex(const std::vector<RankDefine>& rankDefines, int fans);
  static int ResolveRankStar(const std::vector<RankDefine>& rankDefines, int rankTier, int fans);
  static std::string BuildRankDisplayText(const std::string& rankName, int rankTier, int rankStar, int fans);

  // The rank table of the expo configuration, or the built-in one.
  static const std::vector<RankDefine>& RankDefines();
};

}  // namespace sprout
