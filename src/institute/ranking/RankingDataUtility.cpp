/*
 * Turns player profiles into board rows and gives those rows their places. Both public builders go
 * through Build, which derives the tier from the fans, the stars from tier and fans, and the
 * display text from all of these. Placing is a separate, later step that never sorts: a row's
 * position in the list it is handed becomes its rank, so callers sort first.
 */
#include "institute/ranking/RankingDataUtility.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Utf.h"
#include "game/startup/assets/GameConstConfig.h"

namespace sprout {
namespace {

// A tier is both an enum value and an index into the rank table, so the table's order has to
// follow the enum.
constexpr int TopTier = int(EResearchRank::UniverseKing);
constexpr int FansPerStar = 1000;

std::shared_ptr<RankingEntryData> Build(const RankingPlayerProfile& profile, bool isSelf,
                                        std::shared_ptr<CollectionRoomSaveData> collectionSnapshot,
                                        bool canViewCollection) {
  const std::vector<RankDefine>& defines = RankingDataUtility::RankDefines();
  auto entry = std::make_shared<RankingEntryData>();
  const int tier = RankingDataUtility::ResolveRankIndex(defines, profile.Fans);
  const int stars = RankingDataUtility::ResolveRankStar(defines, tier, profile.Fans);
  entry->PlayerId = profile.PlayerId;
  entry->PlayerName = profile.PlayerName;
  entry->AvatarUrl = profile.AvatarUrl;
  entry->Fans = profile.Fans;
  entry->IsSelf = isSelf;
  entry->CanViewCollection = canViewCollection && !isSelf;
  entry->RankTier = EResearchRank(tier);
  entry->RankStar = stars;
  // An empty table still resolves to tier 0; the bound check then leaves the name empty instead of
  // reading past the end.
  entry->RankName = tier >= 0 && tier < int(defines.size()) ? defines[size_t(tier)].rankName : std::string();
  entry->RankDisplayText = RankingDataUtility::BuildRankDisplayText(entry->RankName, tier, stars, profile.Fans);
  entry->CollectionSnapshot = std::move(collectionSnapshot);
  return entry;
}

}  // namespace

const std::vector<RankDefine>& RankingDataUtility::RankDefines() {
  // Static because the function returns a reference, which must stay valid after the call.
  static const StarExpoConfig builtIn;
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  return constants && constants->StarExpoConfig ? constants->StarExpoConfig->RankDefines : builtIn.RankDefines;
}

std::shared_ptr<RankingEntryData> RankingDataUtility::BuildEntry(
    const RankingPlayerProfile& profile, bool isSelf, std::shared_ptr<CollectionRoomSaveData> collectionSnapshot,
    bool canViewCollection) {
  return Build(profile, isSelf, std::move(collectionSnapshot), canViewCollection);
}

std::shared_ptr<RankingEntryData> RankingDataUtility::BuildHighScoreEntry(
    const RankingPlayerProfile& profile, bool isSelf, std::shared_ptr<CollectionRoomSaveData> collectionSnapshot,
    bool canViewCollection) {
  std::shared_ptr<RankingEntryData> entry = Build(profile, isSelf, std::move(collectionSnapshot), canViewCollection);
  // Has to follow Build, which has already taken tier and stars from the fans; from here on the
  // field holds the score, with negatives raised to 0.
  entry->Fans = std::max(profile.HighScore, 0);
  entry->RankDisplayText = fmt::format("{}分", entry->Fans);
  return entry;
}

// With a limit of 100, the row at index 99 gets rank 100 and is on the board; the one at index 100
// gets rank 101 and is not.
void RankingDataUtility::AssignRanking(const std::vector<std::shared_ptr<RankingEntryData>>& entries, int limit) {
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i]->RankIndex = int(i) + 1;
    entries[i]->IsOnLeaderboard = entries[i]->RankIndex <= limit;
  }
}

// The first row with the same id decides the place. An own row that is not found keeps the place
// it came with, and a null one clears SelfEntry. Set result.Limit before calling.
void RankingDataUtility::TryAttachSelfRanking(RankingResult& result, std::shared_ptr<RankingEntryData> selfEntry,
                                              const std::vector<std::shared_ptr<RankingEntryData>>& sortedEntries) {
  if (selfEntry) {
    for (size_t i = 0; i < sortedEntries.size(); ++i) {
      if (sortedEntries[i]->PlayerId != selfEntry->PlayerId) continue;
      selfEntry->RankIndex = int(i) + 1;
      selfEntry->IsOnLeaderboard = selfEntry->RankIndex <= result.Limit;
      break;
    }
  }
  result.SelfEntry = std::move(selfEntry);
}

int32_t RankingDataUtility::BuildSeed(const std::string& baseKey, RankingBoardType boardType) {
  // Hashes UTF-16 units, not UTF-8 bytes, so names outside ASCII depend on this conversion. Key
  // "a" on the monthly board becomes "a_1" and hashes to 602658.
  const std::u16string text = ToUtf16(fmt::format("{}_{}", baseKey, int(boardType)));
  // Unsigned arithmetic wraps as the signed hash is meant to.
  uint32_t hash = 17;
  for (const char16_t unit : text)
    hash = hash * 31u + uint32_t(unit);
  return int32_t(hash);
}

int RankingDataUtility::ResolveRankIndex(const std::vector<RankDefine>& rankDefines, int fans) {
  const int count = int(rankDefines.size());
  const int last = count < 2 ? 0 : count - 1;
  // Expects minFans to ascend. With thresholds 0, 100 and 500, 250 fans give 1 and exactly 500
  // give 2. Starting at 1 puts fans below the first threshold in tier 0 as well.
  for (int i = 1; i <= last; ++i) {
    if (fans < rankDefines[size_t(i)].minFans) return i - 1;
  }
  return last;
}

int RankingDataUtility::ResolveRankStar(const std::vector<RankDefine>& rankDefines, int rankTier, int fans) {
  if (rankTier != TopTier || rankTier >= int(rankDefines.size())) return 0;
  // Reaching the top tier already earns one star, and each further full 1000 fans adds one: 2500
  // above the threshold gives 3.
  return std::max(fans - rankDefines[size_t(TopTier)].minFans, 0) / FansPerStar + 1;
}

std::string RankingDataUtility::BuildRankDisplayText(const std::string& rankName, int rankTier, int rankStar,
                                                     int fans) {
  if (rankTier < TopTier) return fmt::format("{}({}粉丝)", rankName, fans);
  return fmt::format("{}{}星({}粉丝)", rankName, rankStar, fans);
}

}  // namespace sprout
