#pragma once

#include <string>

#include "institute/expo/StarExpoConfig.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

struct ResearchInstituteData;

// What one won award pays. Nothing is written when it is resolved: the ceremony gathers these and the settlement
// writes them all at once, marking `AwardId` claimed when `IsFirstAward` is set.
struct ExpoResolvedReward {
  std::string AwardId;
  std::string AwardName;
  std::string AwardGradeName;
  bool IsFirstAward = false;
  int Gold = 0;
  int Rp = 0;
  int Fans = 0;
};

// What the expo's result screen shows.
struct ExpoResultPanelDisplayData {
  std::string ExpoDisplayName;
  std::string PrimaryAwardName;
  int WonAwardCount = 0;
  bool QualifiedAnyAward = false;
  bool WonAnyAward = false;
  bool IsConsolationOnly = false;
  bool IsNewRecord = false;
  bool IsBreakthrough = false;
  int CurrentScore = 0;
  int BaselineScore = 0;
  int HistoryBestScore = 0;
  int DistanceToAwardLine = 0;
  int RewardGold = 0;
  int RewardRp = 0;
  int RewardFans = 0;
  std::string ResultSummary;
  std::string ConsolationText;
};

// The gold, research points and fans of the awards, and the texts that tell them. It reads and never writes.
class ExpoRewardResolver {
 public:
  // `positiveFanAwardIndex` numbers the fan-paying awards of one expo from 0.
  static ExpoResolvedReward ResolveAwardReward(const StarExpoConfig& config, const ResearchInstituteData& instituteData,
                                               const ExpoAwardItem& award, int positiveFanAwardIndex,
                                               EResearchRank rewardRank);
  static const ExpoRankRewardDefine& GetRankRewardDefine(const StarExpoConfig& config, EResearchRank rank);
  static std::string GetAwardId(const ExpoAwardItem& award);
  // Every award but the lowest pays a bonus the first time it is won.
  static bool IsFirstAwardRewardEnabled(const ExpoAwardItem& award);
  static float GetAwardFansRate(const StarExpoConfig& config, EResearchRank rank, const ExpoAwardItem& award,
                                int positiveFanAwardIndex);
  static std::string GetAwardGradeName(const ExpoAwardItem& award);
  static int GetBaseGold(const ExpoRankRewardDefine& define, const ExpoAwardItem& award);
  static int GetBaseFans(const ExpoRankRewardDefine& define, const ExpoAwardItem& award);
  static int GetFirstAwardGold(const StarExpoConfig& config, const ExpoAwardItem& award);
  static int GetFirstAwardRp(const StarExpoConfig& config, const ExpoAwardItem& award);
  // The fans of an expo without a win, by how near the entry came.
  static int ResolveConsolationFans(const StarExpoConfig& config, EResearchRank rank, int bestScore);
  static std::string BuildAwardResultSummary(const ExpoResolvedReward& reward);
  static std::string BuildConsolationText(int bestScore);
};

}  // namespace sprout
