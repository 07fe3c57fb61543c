/*
 * Builds the expo's tables per rank and answers look-ups by rank. The constructor fills them with
 * built-in values, and `OnLoaded` then refuses a config whose two rank tables are empty. The
 * look-ups work in two ways: the rank tables are indexed by the rank's value, clamped into the
 * table, while the tier lists are searched for a range that holds the rank and fall back to the
 * built-in tier. The getters change nothing, so their order is free.
 */
#include "institute/expo/StarExpoConfig.h"

#include <algorithm>

namespace sprout {
namespace {

using enum EResearchRank;

ExpoTypeDisplayDefine TypeDisplay(EResearchRank minRank, EResearchRank maxRank, std::string displayName,
                                  std::string shortName, std::string typeKey) {
  ExpoTypeDisplayDefine define;
  define.minRank = minRank;
  define.maxRank = maxRank;
  define.displayName = std::move(displayName);
  define.shortName = std::move(shortName);
  // Built before `typeKey` is moved from below; after the move the suffix could be gone.
  define.spritePath = "AutoSource/UI/Competition/expo_type_" + typeKey;
  define.typeKey = std::move(typeKey);
  return define;
}

ExpoTierValueDefine TierValue(EResearchRank minRank, EResearchRank maxRank, std::string typeKey, int roundsPerExpo,
                              std::vector<float> rates, int adFanCap) {
  ExpoTierValueDefine define;
  define.minRank = minRank;
  define.maxRank = maxRank;
  define.typeKey = std::move(typeKey);
  define.roundsPerExpo = roundsPerExpo;
  // Counted before `rates` is moved from: {1, 0.5} gives a limit of 2.
  define.paidFanAwardLimit = int(rates.size());
  define.paidFanAwardRates = std::move(rates);
  define.adFanCap = adFanCap;
  return define;
}

// The three tiers, from the sprouts to the crowns.
ExpoTypeDisplayDefine BuiltInTypeDisplay(EResearchRank rank) {
  if (rank < Gold) return TypeDisplay(Bronze, Silver, "新芽博览会", "新芽", "sprout");
  if (rank < Super) return TypeDisplay(Gold, Diamond, "星穗博览会", "星穗", "stargrain");
  return TypeDisplay(Super, UniverseKing, "星冠博览会", "星冠", "starcrown");
}

ExpoTierValueDefine BuiltInTierValue(EResearchRank rank) {
  if (rank < Gold) return TierValue(Bronze, Silver, "sprout", 15, {1}, 20);
  if (rank < Super) return TierValue(Gold, Diamond, "stargrain", 17, {1, 0.5f}, 35);
  return TierValue(Super, UniverseKing, "starcrown", 20, {1, 0.6f, 0.3f}, 50);
}

// The values go into `RankDefine` by position, so a reorder of its fields must be repeated here;
// two swapped ints would still compile.
RankDefine Rank(std::string name, int ticketFee, int minFans, int protectCount, int thresholdT, float multiplierM,
                float baseline, float breakthrough, float lowScore, std::string storyId) {
  return {std::move(name), ticketFee, minFans,      protectCount, thresholdT,
          multiplierM,     baseline,  breakthrough, lowScore,     std::move(storyId)};
}

template <class T>
const T& Clamped(const std::vector<T>& table, EResearchRank rank) {
  // The table must not be empty, since the upper bound would then be -1; callers check first. With
  // 8 rows a rank value of 9 reads row 7 and a negative one row 0.
  return table[size_t(std::clamp(int(rank), 0, int(table.size()) - 1))];
}

}  // namespace

float ExpoTierValueDefine::GetPaidFanAwardRate(int awardIndex) const {
  // Limit and list are separate fields and may disagree, so both bound the index: a limit of 3
  // with two rates pays 0 at index 2. A negative rate also counts as 0.
  if (awardIndex < 0 || awardIndex >= paidFanAwardLimit || awardIndex >= int(paidFanAwardRates.size())) return 0;
  return std::max(paidFanAwardRates[size_t(awardIndex)], 0.0f);
}

StarExpoConfig::StarExpoConfig() {
  // The row's position is the rank's value, so the order of the rows matters here and in
  // `RankRewardDefines`.
  RankDefines = {
      Rank("青铜", 3000, 0, 999, 0, 1, 45, 85, 35, "expo_bronze_first"),
      Rank("白银", 6000, 1001, 2, 0, 1, 50, 88, 32, "expo_silver_first"),
      Rank("黄金", 12000, 2501, 2, 1, 1.2f, 55, 90, 30, "expo_gold_first"),
      Rank("铂金", 21000, 5501, 2, 2, 1.5f, 60, 92, 26, "expo_bojin_first"),
      Rank("钻石", 30000, 9001, 1, 2, 1.5f, 65, 95, 22, "expo_end_diamond"),
      Rank("超凡", 42000, 15001, 1, 3, 2, 70, 97, 18, "expo_end_transcendent"),
      Rank("王者", 56000, 30001, 0, 3, 2.5f, 75, 99, 14, "expo_top_rendezvous"),
      Rank("宇宙王者", 70000, 70001, 0, 3, 2.5f, 80, 100, 10, "expo_first_end"),
  };
  // Each row holds gold for a single, the highest and the lowest award, then fans in the same
  // order, then four consolation steps. The first row pays 24000 gold and 450 fans for the highest
  // award and takes 100 fans for the lowest.
  RankRewardDefines = {
      {12000, 24000, 300, 300, 450, -100, 40, 80, 130, 200},
      {18000, 30000, 600, 450, 700, -150, 60, 120, 200, 300},
      {24000, 42000, 900, 850, 1200, -300, 120, 220, 360, 520},
      {36000, 63000, 1200, 1050, 1500, -400, 150, 280, 450, 650},
      {48000, 84000, 1800, 1300, 1900, -500, 180, 330, 540, 760},
      {63000, 105000, 2400, 1800, 2800, -700, 300, 550, 900, 1300},
      {84000, 147000, 3000, 2600, 4200, -1000, 450, 800, 1300, 1900},
      {105000, 189000, 3600, 3300, 5500, -1300, 650, 1100, 1800, 2600},
  };
  ExpoTypeDisplayDefines = {BuiltInTypeDisplay(Bronze), BuiltInTypeDisplay(Gold), BuiltInTypeDisplay(Super)};
  ExpoTierValueDefines = {BuiltInTierValue(Bronze), BuiltInTierValue(Gold), BuiltInTierValue(Super)};
}

// The tier lists may stay empty, because their getters can build a record themselves.
void StarExpoConfig::OnLoaded() {
  // Every rank looks itself up in these two, so an asset that empties them is refused at the bake.
  if (RankDefines.empty()) throw std::runtime_error("RankDefines needs at least one rank");
  if (RankRewardDefines.empty()) throw std::runtime_error("RankRewardDefines needs at least one rank");
}

ExpoTypeDisplayDefine StarExpoConfig::GetExpoTypeDisplay(EResearchRank rank) const {
  const auto found =
      std::ranges::find_if(ExpoTypeDisplayDefines, [&](const auto& define) { return define.ContainsRank(rank); });
  return found != ExpoTypeDisplayDefines.end() ? *found : BuiltInTypeDisplay(rank);
}

ExpoTierValueDefine StarExpoConfig::GetExpoTierValue(EResearchRank rank) const {
  const auto found =
      std::ranges::find_if(ExpoTierValueDefines, [&](const auto& define) { return define.ContainsRank(rank); });
  return found != ExpoTierValueDefines.end() ? *found : BuiltInTierValue(rank);
}

std::string StarExpoConfig::GetExpoResultStoryTable(EResearchRank rank) const {
  return RankDefines.empty() ? std::string() : Clamped(RankDefines, rank).resultStoryId;
}

const RankDefine& StarExpoConfig::GetRankDefine(EResearchRank rank) const {
  // Static, so that the returned reference outlives the call.
  static const RankDefine none;
  return RankDefines.empty() ? none : Clamped(RankDefines, rank);
}

const ExpoRankRewardDefine& StarExpoConfig::GetRankRewardDefine(EResearchRank rank) const {
  static const ExpoRankRewardDefine none;
  return RankRewardDefines.empty() ? none : Clamped(RankRewardDefines, rank);
}

}  // namespace sprout
