#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "home/achievements/AchievementCode.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

// What an award looks for, and the name of its grade.
enum class EAwardConditionType { HighestTotal, LowestTotal, HighestSpecificSum };
ENUM_NAMES(EAwardConditionType, HighestTotal, LowestTotal, HighestSpecificSum)

// "压轴大奖" for the best plant overall, "特别记录" for the worst, and "专项奖" for the rest.
std::string AwardGradeName(EAwardConditionType conditionType);

enum class EAwardLevel { A, B, D };
ENUM_NAMES(EAwardLevel, A, B, D)

// Everything that depends on one rank. The scores are on the expo's scale of 0 to 100.
struct RankDefine {
  std::string rankName;
  int ticketFee = 0;
  // Included: the player holds the rank from this many fans.
  int minFans = 0;
  int protectCount = 0;
  // The submission grade below which a run costs fans, and the factor on the fans it moves.
  int thresholdT = 0;
  float multiplierM = 0;
  float awardBaselineScore = 60;
  float breakthroughScore = 80;
  float lowScoreTriggerScore = 35;
  std::string resultStoryId;

  FIELDS(RankDefine, rankName, ticketFee, minFans, protectCount, thresholdT, multiplierM, awardBaselineScore,
         breakthroughScore, lowScoreTriggerScore, resultStoryId)
};

// The gold and fans that an expo pays at one rank. The worst plant's award costs fans.
struct ExpoRankRewardDefine {
  int singleAwardGold = 0;
  int highestAwardGold = 0;
  int lowestAwardGold = 0;
  int singleAwardFans = 0;
  int highestAwardFans = 0;
  int lowestAwardFans = 0;
  int consolationFansBelow60 = 0;
  int consolationFans60To69 = 0;
  int consolationFans70To79 = 0;
  int consolationFans80Plus = 0;

  FIELDS(ExpoRankRewardDefine, singleAwardGold, highestAwardGold, lowestAwardGold, singleAwardFans, highestAwardFans,
         lowestAwardFans, consolationFansBelow60, consolationFans60To69, consolationFans70To79, consolationFans80Plus)
};

// The kind of expo that a range of ranks takes part in, as the player sees it.
struct ExpoTypeDisplayDefine {
  bool ContainsRank(EResearchRank rank) const { return minRank <= rank && rank <= maxRank; }

  EResearchRank minRank = EResearchRank::Bronze;
  EResearchRank maxRank = EResearchRank::Silver;
  std::string displayName = "新芽博览会";
  std::string shortName = "新芽";
  std::string typeKey = "sprout";
  std::string spritePath = "AutoSource/UI/Competition/Small/expo_type_sprout";
  std::string boardPath = "AutoSource/UI/Competition/Small/Content";
  std::string titlePath = "AutoSource/UI/Competition/Small/Title";

  FIELDS(ExpoTypeDisplayDefine, minRank, maxRank, displayName, shortName, typeKey, spritePath, boardPath, titlePath)
};

// The schedule and the fan awards of one tier of expos.
struct ExpoTierValueDefine {
  bool ContainsRank(EResearchRank rank) const { return minRank <= rank && rank <= maxRank; }
  // The share of its fans that the n-th fan-paying award of one expo pays.
  float GetPaidFanAwardRate(int awardIndex) const;

  EResearchRank minRank = EResearchRank::Bronze;
  EResearchRank maxRank = EResearchRank::Silver;
  std::string typeKey = "sprout";
  int roundsPerExpo = 15;
  int paidFanAwardLimit = 1;
  std::vector<float> paidFanAwardRates{1};
  int adFanCap = 20;

  FIELDS(ExpoTierValueDefine, minRank, maxRank, typeKey, roundsPerExpo, paidFanAwardLimit, paidFanAwardRates, adFanCap)
};

// One award of the expo. Its identity is its id, else its name, else the name of its condition.
struct ExpoAwardItem {
  std::string awardId;
  std::string awardName;
  std::string awardDescription;
  // The lowest rank at which it is contested.
  EResearchRank unlockRank = EResearchRank::Bronze;
  EAwardLevel awardLevel = EAwardLevel::A;
  float targetValue = 0;
  EAwardConditionType conditionType = EAwardConditionType::HighestTotal;
  // The stats that a HighestSpecificSum award judges.
  bool reqAppearance = false;
  bool reqTaste = false;
  bool reqQuality = false;
  bool reqStorage = false;
  bool reqNutrition = false;
  AchievementCode achievementCode = AchievementCode::None;

  FIELDS(ExpoAwardItem, awardId, awardName, awardDescription, unlockRank, awardLevel, targetValue, conditionType,
         reqAppearance, reqTaste, reqQuality, reqStorage, reqNutrition, achievementCode)
};

// The star expos and everything per rank. What the asset leaves out keeps the built-in values.
class StarExpoConfig : public Asset {
 public:
  StarExpoConfig();

  // The first entry whose ranks hold this one; when none does, a fresh record of the built-in tier.
  ExpoTypeDisplayDefine GetExpoTypeDisplay(EResearchRank rank) const;
  ExpoTierValueDefine GetExpoTierValue(EResearchRank rank) const;
  // Empty when there are no ranks.
  std::string GetExpoResultStoryTable(EResearchRank rank) const;
  // The rank's entry, the rank taken into the table. The table is never empty after loading.
  const RankDefine& GetRankDefine(EResearchRank rank) const;
  const ExpoRankRewardDefine& GetRankRewardDefine(EResearchRank rank) const;

  void OnLoaded() override;

  // Submitted runs from one expo to the next.
  int RoundsPerExpo = 15;
  float AwardDimensionReferenceScore = 533.3333f;
  // One for each rank, by its value.
  std::vector<RankDefine> RankDefines;
  std::vector<ExpoRankRewardDefine> RankRewardDefines;
  std::vector<ExpoTypeDisplayDefine> ExpoTypeDisplayDefines;
  std::vector<ExpoTierValueDefine> ExpoTierValueDefines;
  int singleFirstAwardGold = 10000;
  int singleFirstAwardRp = 100;
  int highestFirstAwardGold = 15000;
  int highestFirstAwardRp = 150;
  std::vector<ExpoAwardItem> AwardList;

  FIELDS(StarExpoConfig, RoundsPerExpo, AwardDimensionReferenceScore, RankDefines, RankRewardDefines,
         ExpoTypeDisplayDefines, ExpoTierValueDefines, singleFirstAwardGold, singleFirstAwardRp, highestFirstAwardGold,
         highestFirstAwardRp, AwardList)
};

}  // namespace sprout
