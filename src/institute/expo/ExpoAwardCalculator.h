#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "institute/expo/StarExpoConfig.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

struct CycleBestPlantData;
struct ResearchInstituteData;

// The entry judged on one award. Every score is on the track of 0 to 100, where higher is better; the lowest award's
// track score is therefore 100 less its raw score.
struct ExpoAwardEvaluationResult {
  int RawScoreInt() const;
  int TrackScoreInt() const;
  int BaselineScoreInt() const;
  int HistoryBestScoreInt() const;

  ExpoAwardItem Award;
  std::string AwardId;
  float RawScore = 0;
  float TrackScore = 0;
  float BaselineScore = 0;
  float BreakthroughScore = 0;
  float HistoryBestScore = 0;
  bool PlayerQualified = false;
  bool PlayerWon = false;
  bool IsNewRecord = false;
  bool IsBreakthrough = false;
  int DistanceToAwardLine = 0;
  // From 0 to 1: how far the entry came towards the award's baseline.
  float LineProgress = 0;
};

// Judges an entry plant on the awards of an expo. It keeps no state.
class ExpoAwardCalculator {
 public:
  // One result for each award, in list order, that the rank may contest.
  static std::vector<ExpoAwardEvaluationResult> EvaluateAwardTracks(const std::vector<ExpoAwardItem>& allAwards,
                                                                    const CycleBestPlantData& playerPlant,
                                                                    EResearchRank currentRank,
                                                                    const ResearchInstituteData& instituteData);
  static ExpoAwardEvaluationResult EvaluateSingleAward(const ExpoAwardItem& award, const CycleBestPlantData& plant,
                                                       const RankDefine& rankDefine,
                                                       const ResearchInstituteData& instituteData);
  // Whether the plant wins each award, at the account's present rank. Awards are keyed by their identity.
  static std::map<std::string, bool> EvaluateAllAwards(const std::vector<ExpoAwardItem>& allAwards,
                                                       const CycleBestPlantData& playerPlant);
  static bool IsAwardUnlocked(const ExpoAwardItem& award, EResearchRank currentRank);
  // The id, else the name, else the name of its condition.
  static std::string GetAwardId(const ExpoAwardItem& award);
  static const RankDefine& GetRankDefine(EResearchRank rank);

  static float CalculateRawScore(const ExpoAwardItem& award, const CycleBestPlantData& plant);
  static int CalculateDistanceToAwardLine(float rawScore, float awardLine, bool isLowestAward);
  static float CalculateLineProgress(float rawScore, float baselineScore, bool isLowestAward);
  static float GetAwardDimensionReferenceScore();
  static float CalculateAverageDimensionScore(const CycleBestPlantData& plant);
  static float CalculateReferencedTrackScore(float average, float reference);
  static void AddDimension(bool enabled, float value, float& total, int& count);

 private:
  static float RawScoreWith(const ExpoAwardItem& award, const CycleBestPlantData& plant, float reference);
};

}  // namespace sprout
