#pragma once

#include <algorithm>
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

  // The rank at which this expo cycle began, or the present rank while none is recorded.
  EResearchRank GetExpoCycleRankSnapshot() const;
  void SetExpoCycleRankSnapshot(EResearchRank rank);
  // An empty id is never clicked, and is not recorded.
  bool HasClickedUserInfoActivityRedPoint(const std::string& id) const;
  void MarkUserInfoActivityRedPointClicked(const std::string& id);
  // May bring a news item to the home.
  void OverlyTotalPlayedRounds(int rounds);
  void AddTotalPlayedRounds(int rounds) { OverlyTotalPlayedRounds(TotalPlayedRounds + rounds); }

  // The expo cycle and its ticket. Expos are numbered from 1, and the next one always follows the highest on record:
  // the arguments that name a number are not used for it.
  void StartExpoCycle(EResearchRank rank, int daysToExpo);
  void CachePendingExpoTicket(int ticketFee, std::string ticketFeeText, EResearchRank rankSnapshot, int expoEdition);
  void ConfirmPendingExpoTicket() { PendingExpoNeedEnterConfirm = false; }
  void ClearPendingExpoTicket();
  // The countdown stays at least 1 either way, so that only a submitted run makes the expo due.
  void MarkPendingExpoPrepareStory();
  void ClearPendingExpoPrepareStory();
  void RecordPendingExpoPrepareStoryDialogComplete();
  int GetMaxRecordedExpoEdition() const;
  int GetMaxKnownExpoEdition() const { return std::max(GetMaxRecordedExpoEdition(), CurrentExpoEraId); }
  int GetNextExpoEdition(int roundsPerExpo = 0) const;
  // False for a ticket of an expo that has been recorded since.
  bool HasValidPendingExpoTicketSnapshot() const;

  // What the expos have paid and played. Empty award ids are never claimed and not recorded.
  bool HasClaimedFirstAward(const std::string& awardId) const;
  void MarkFirstAwardClaimed(const std::string& awardId);
  float GetAwardTrackBestScore(const std::string& awardId) const;
  void SetAwardTrackBestScore(const std::string& awardId, float score);
  bool HasPlayedExpoResultStory(EResearchRank rank) const;
  void MarkExpoResultStoryPlayed(EResearchRank rank);
  void MarkFirstExpoStoryPlayed() { HasPlayedFirstExpoStory = true; }
  bool HasCompletedAnyExpoBefore(int currentExpoEdition) const;
  bool HasCompletedExpoAtRankBefore(EResearchRank rank, int currentExpoEdition) const;
  void EnsureExpoRecordEdition(ExpoHistoryRecord& record, int roundsPerExpo = 0) const;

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
