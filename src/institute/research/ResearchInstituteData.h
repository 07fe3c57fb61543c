#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "institute/expo/ExpoRecords.h"

namespace sprout {

// The institute's experience, rank, fans and expos. Its dates are written as yyyymmdd.
struct ResearchInstituteData {
  // With a whole cycle to go until the first expo.
  ResearchInstituteData();

  // Keeps the score, and answers true, only when it beats the best so far.
  bool TryRecordPlantV3BestFinalScore(int score);

  // The level follows from it.
  int64_t TotalExp = 0;
  EResearchRank CurrentRank = EResearchRank::Bronze;
  int RankProtectCount = 0;
  int TotalPlayedRounds = 0;
  // Counted in submitted runs, not in days.
  int DaysToExpo = 0;
  EResearchRank ExpoCycleRankSnapshot = EResearchRank::Bronze;
  bool HasExpoCycleRankSnapshot = false;
  FanDemographics FansData;

  std::vector<std::shared_ptr<ExpoHistoryRecord>> ExpoHistoryList;
  std::shared_ptr<CycleBestPlantData> BestPlantInCycle = std::make_shared<CycleBestPlantData>();
  float CycleTotalGv = 0;
  int CycleSCount = 0;
  LiteDictionary<std::string, float> AwardTrackBestScores;
  // These three are sets: every value is 1.
  LiteDictionary<std::string, int> FirstAwardClaimedIds;
  LiteDictionary<int, int> ExpoResultStoryPlayedRankIds;
  LiteDictionary<std::string, int> UserInfoActivityRedPointClickedIds;
  bool HasPlayedFirstExpoStory = false;
  int CurrentExpoEraId = 0;
  std::vector<RankingFaceData> CachedExpoRankingFaces;
  int PlantV3BestFinalScore = 0;

  int PendingExpoTicketFee = 0;
  std::string PendingExpoTicketFeeText;
  EResearchRank PendingExpoRankSnapshot = EResearchRank::Bronze;
  int PendingExpoEdition = 0;
  bool PendingExpoNeedEnterConfirm = false;
  bool PendingExpoPrepareStory = false;
  int PendingExpoPrepareStoryDialogCount = 0;

  int LastUpdateDate = 0;
  int TodaySubmitCount = 0;
  int TodayStageCount = 0;
  bool IsDailyReportClaimed = false;
  bool IsEveningReportClaimed = false;
  // In Unix seconds.
  int64_t DailyReportTimestamp = 0;
  int PlantV3ProtocolAutoSkipDailyFreeDate = 0;
  bool PlantV3ProtocolAutoSkipDailyFreeClaimed = false;

  FIELDS(ResearchInstituteData, TotalExp, CurrentRank, RankProtectCount, TotalPlayedRounds, DaysToExpo,
         ExpoCycleRankSnapshot, HasExpoCycleRankSnapshot, FansData, ExpoHistoryList, BestPlantInCycle, CycleTotalGv,
         CycleSCount, AwardTrackBestScores, FirstAwardClaimedIds, ExpoResultStoryPlayedRankIds,
         UserInfoActivityRedPointClickedIds, HasPlayedFirstExpoStory, CurrentExpoEraId, CachedExpoRankingFaces,
         PlantV3BestFinalScore, PendingExpoTicketFee, PendingExpoTicketFeeText, PendingExpoRankSnapshot,
         PendingExpoEdition, PendingExpoNeedEnterConfirm, PendingExpoPrepareStory, PendingExpoPrepareStoryDialogCount,
         LastUpdateDate, TodaySubmitCount, TodayStageCount, IsDailyReportClaimed, IsEveningReportClaimed,
         DailyReportTimestamp, PlantV3ProtocolAutoSkipDailyFreeDate, PlantV3ProtocolAutoSkipDailyFreeClaimed)
};

}  // namespace sprout
