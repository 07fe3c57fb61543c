#pragma once

#include <memory>
#include <string>
#include <vector>

#include "institute/research/EResearchRank.h"
#include "institute/research/FanDemographics.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// The plant that is entered in the coming expo.
struct CycleBestPlantData {
  // A scale that is not positive is kept as 1.
  void UpdateData(int cropId, float normalizedAvg, std::string finalName, const PlantBaseData& plantAttributes,
                  std::shared_ptr<PlantSkinData> plantSkinData, float scale, float trunkScale, float leafScale,
                  float flowerFruitScale, int explicitTotalScore);
  // A negative total is made from the stats: their sum, rounded down.
  void UpdateScore(int explicitTotalScore);

  int cropId = 0;
  // The average of its stats, from 0 to 1.
  float NormalizedAvg = 0;
  std::string finalName;
  PlantBaseData plantAttributes;
  std::shared_ptr<PlantSkinData> plantSkinData;
  float scale = 1;
  float trunkScale = 1;
  float leafScale = 1;
  float flowerFruitScale = 1;
  int totalScore = 0;

  FIELDS(CycleBestPlantData, cropId, NormalizedAvg, finalName, plantAttributes, plantSkinData, scale, trunkScale,
         leafScale, flowerFruitScale, totalScore)
};

// A player from the leaderboards who lends a face to an expo's competitor.
struct RankingFaceData {
  std::string PlayerId;
  std::string PlayerName;
  std::string AvatarUrl;
  EResearchRank RankTier = EResearchRank::Bronze;

  FIELDS(RankingFaceData, PlayerId, PlayerName, AvatarUrl, RankTier)
};

// Who won one award of a past expo.
struct AwardResultEntry {
  std::string AwardId;
  std::string AwardName;
  std::string WinnerDisplayName;
  std::string WinnerPlantName;
  std::string WinnerAvatarUrl;
  std::string WinnerPlantSnapshotKey;
  bool IsPlayerWinner = false;

  FIELDS(AwardResultEntry, AwardId, AwardName, WinnerDisplayName, WinnerPlantName, WinnerAvatarUrl,
         WinnerPlantSnapshotKey, IsPlayerWinner)
};

// One finished expo.
struct ExpoHistoryRecord {
  // Each id once; an empty one is left out.
  void AddEnteredAward(const std::string& awardId);
  void SetPrimaryAward(std::string awardId, std::string awardName, std::string gradeName);
  // A null entry is left out.
  void AddFinalAwardEntry(const AwardResultEntry* entry);

  int ExpoEdition = 0;
  EResearchRank ExpoRankSnapshot = EResearchRank::Bronze;
  std::string ExpoDisplayName;
  std::string ExpoShortName;
  std::string ExpoTypeKey;
  FanDemographics FansGained;
  // By name.
  std::vector<std::string> WonAwards;
  std::string PlantName;
  int PlantTotalScore = 0;
  std::vector<std::string> EnteredAwardIds;

  // The award whose line the plant came nearest to, or passed furthest.
  std::string BestAwardTrackId;
  float BestAwardTrackScore = 0;
  int BestAwardRawScore = 0;
  int BestAwardBaselineScore = 0;
  int BestAwardHistoryBestScore = 0;
  int BestAwardDistanceToLine = 0;
  bool BestAwardWasNewRecord = false;
  bool BestAwardWasBreakthrough = false;

  std::vector<AwardResultEntry> FinalAwardEntries;
  int TicketFeePaid = 0;
  std::string PrimaryAwardId;
  std::string PrimaryAwardName;
  std::string PrimaryAwardGradeName;
  bool QualifiedAnyAward = false;
  bool WonAnyAward = false;
  int RewardGold = 0;
  int RewardRp = 0;
  int RewardFans = 0;
  std::string ResultSummary;
  std::string ConsolationText;

  FIELDS(ExpoHistoryRecord, ExpoEdition, ExpoRankSnapshot, ExpoDisplayName, ExpoShortName, ExpoTypeKey, FansGained,
         WonAwards, PlantName, PlantTotalScore, EnteredAwardIds, BestAwardTrackId, BestAwardTrackScore,
         BestAwardRawScore, BestAwardBaselineScore, BestAwardHistoryBestScore, BestAwardDistanceToLine,
         BestAwardWasNewRecord, BestAwardWasBreakthrough, FinalAwardEntries, TicketFeePaid, PrimaryAwardId,
         PrimaryAwardName, PrimaryAwardGradeName, QualifiedAnyAward, WonAnyAward, RewardGold, RewardRp, RewardFans,
         ResultSummary, ConsolationText)
};

}  // namespace sprout
