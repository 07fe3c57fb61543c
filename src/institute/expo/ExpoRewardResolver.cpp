/*
 * Works out what an award pays, and what an entry without one gets as consolation. The award's
 * condition type picks the base gold and fans from the rank's table; a rate then scales the fans,
 * and a first win adds gold and Rp on top. Nothing is paid out or recorded here: the results are
 * values and texts for the caller to use.
 */
#include "institute/expo/ExpoRewardResolver.h"

#include "engine/core/Numbers.h"
#include "institute/expo/ExpoAwardCalculator.h"
#include "institute/research/ResearchInstituteData.h"

namespace sprout {

ExpoResolvedReward ExpoRewardResolver::ResolveAwardReward(const StarExpoConfig& config,
                                                          const ResearchInstituteData& instituteData,
                                                          const ExpoAwardItem& award, int positiveFanAwardIndex,
                                                          EResearchRank rewardRank) {
  const ExpoRankRewardDefine& define = GetRankRewardDefine(config, rewardRank);
  ExpoResolvedReward reward;
  reward.AwardId = GetAwardId(award);
  // The claim is only read. Resolving the same award again before the claim is recorded gives the
  // first-time bonus again.
  reward.IsFirstAward = IsFirstAwardRewardEnabled(award) && !instituteData.HasClaimedFirstAward(reward.AwardId);
  const float rate = GetAwardFansRate(config, rewardRank, award, positiveFanAwardIndex);
  reward.Gold = GetBaseGold(define, award);
  // The rate touches the fans and not the gold. With a base of 40 fans and a rate of 0.5, the
  // award gives 20 fans and its full base gold.
  reward.Fans = RoundToInt(double(rate * float(GetBaseFans(define, award))));
  if (reward.IsFirstAward) {
    // The bonus comes on top of the base gold, and this is the one place where an award yields Rp.
    reward.Gold += GetFirstAwardGold(config, award);
    reward.Rp += GetFirstAwardRp(config, award);
  }
  reward.AwardName = award.awardName;
  reward.AwardGradeName = GetAwardGradeName(award);
  return reward;
}

const ExpoRankRewardDefine& ExpoRewardResolver::GetRankRewardDefine(const StarExpoConfig& config, EResearchRank rank) {
  return config.GetRankRewardDefine(rank);
}

std::string ExpoRewardResolver::GetAwardId(const ExpoAwardItem& award) {
  return ExpoAwardCalculator::GetAwardId(award);
}

// The lowest award has no first-time bonus, however often it is won. That is why GetFirstAwardGold
// and GetFirstAwardRp have no case for it: they are called only once this has returned true.
bool ExpoRewardResolver::IsFirstAwardRewardEnabled(const ExpoAwardItem& award) {
  return award.conditionType != EAwardConditionType::LowestTotal;
}

float ExpoRewardResolver::GetAwardFansRate(const StarExpoConfig& config, EResearchRank rank, const ExpoAwardItem& award,
                                           int positiveFanAwardIndex) {
  // The lowest award gives its base fans unscaled, and its index is ignored. For the others the
  // index picks the rate from the rank's tier.
  if (award.conditionType == EAwardConditionType::LowestTotal) return 1;
  return config.GetExpoTierValue(rank).GetPaidFanAwardRate(positiveFanAwardIndex);
}

std::string ExpoRewardResolver::GetAwardGradeName(const ExpoAwardItem& award) {
  return AwardGradeName(award.conditionType);
}

// Condition types other than the highest and lowest total share the single award's amount, so a
// newly added type would be paid as a single award too.
int ExpoRewardResolver::GetBaseGold(const ExpoRankRewardDefine& define, const ExpoAwardItem& award) {
  switch (award.conditionType) {
    case EAwardConditionType::HighestTotal:
      return define.highestAwardGold;
    case EAwardConditionType::LowestTotal:
      return define.lowestAwardGold;
    default:
      return define.singleAwardGold;
  }
}

int ExpoRewardResolver::GetBaseFans(const ExpoRankRewardDefine& define, const ExpoAwardItem& award) {
  switch (award.conditionType) {
    case EAwardConditionType::HighestTotal:
      return define.highestAwardFans;
    case EAwardConditionType::LowestTotal:
      return define.lowestAwardFans;
    default:
      return define.singleAwardFans;
  }
}

int ExpoRewardResolver::GetFirstAwardGold(const StarExpoConfig& config, const ExpoAwardItem& award) {
  return award.conditionType == EAwardConditionType::HighestTotal ? config.highestFirstAwardGold
                                                                  : config.singleFirstAwardGold;
}

int ExpoRewardResolver::GetFirstAwardRp(const StarExpoConfig& config, const ExpoAwardItem& award) {
  return award.conditionType == EAwardConditionType::HighestTotal ? config.highestFirstAwardRp
                                                                  : config.singleFirstAwardRp;
}

// Scores are whole numbers, so "above 79" means 80 or more: 80 takes the top band, 79 the one for
// 70 to 79, and 59 the last. Negative scores also land in the last band.
int ExpoRewardResolver::ResolveConsolationFans(const StarExpoConfig& config, EResearchRank rank, int bestScore) {
  const ExpoRankRewardDefine& define = GetRankRewardDefine(config, rank);
  if (bestScore > 79) return define.consolationFans80Plus;
  if (bestScore > 69) return define.consolationFans70To79;
  if (bestScore > 59) return define.consolationFans60To69;
  return define.consolationFansBelow60;
}

// A first win is announced ahead of the other texts, even when the award also gave fans. A
// repeated win then gets its text by whether there are fans to mention.
std::string ExpoRewardResolver::BuildAwardResultSummary(const ExpoResolvedReward& reward) {
  if (reward.IsFirstAward)
    return "首次获得 " + reward.AwardName + "，" + reward.AwardGradeName + " 已登记到你的博览会履历。";
  if (reward.Fans != 0) return "获得 " + reward.AwardName + "，本届奖金与粉丝奖励已结算。";
  return "获得 " + reward.AwardName + "，本届奖项已登记到你的博览会履历。";
}

// Has three bands where ResolveConsolationFans has four: 65 and 40 read the same text but can earn
// different fans. The limits of 80 and 70 match in both, and should be changed together so that
// text and fans stay in step.
std::string ExpoRewardResolver::BuildConsolationText(int bestScore) {
  if (bestScore >= 80) return "虽然本届未能拿到正式奖项，但你的代表作已经接近获奖线，下届继续冲线。";
  if (bestScore >= 70) return "本届暂未获奖，评审团仍记录了这次有潜力的参展表现。";
  return "本届未能入围正式颁奖环节，感谢参与博览会，参展回馈已为你登记。";
}

}  // namespace sprout
