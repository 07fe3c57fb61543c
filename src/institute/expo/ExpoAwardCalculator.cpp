/*
 * Scores a plant on each unlocked award and turns the score into a verdict. EvaluateAwardTracks
 * picks the awards and the rank's thresholds, and EvaluateSingleAward derives the raw score, then
 * everything else from it. The raw score is an average of plant attributes as a percentage of the
 * configured reference. The lowest award reverses the direction of the comparisons, and its track
 * score is mirrored so that records compare the same way on all tracks.
 */
#include "institute/expo/ExpoAwardCalculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/fields/TypeOf.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {
namespace {

bool IsLowest(const ExpoAwardItem& award) {
  return award.conditionType == EAwardConditionType::LowestTotal;
}

float Clamp01f(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

int ExpoAwardEvaluationResult::RawScoreInt() const {
  return RoundToInt(RawScore);
}

int ExpoAwardEvaluationResult::TrackScoreInt() const {
  return RoundToInt(TrackScore);
}

int ExpoAwardEvaluationResult::BaselineScoreInt() const {
  return RoundToInt(BaselineScore);
}

int ExpoAwardEvaluationResult::HistoryBestScoreInt() const {
  return RoundToInt(HistoryBestScore);
}

std::vector<ExpoAwardEvaluationResult> ExpoAwardCalculator::EvaluateAwardTracks(
    const std::vector<ExpoAwardItem>& allAwards, const CycleBestPlantData& playerPlant, EResearchRank currentRank,
    const ResearchInstituteData& instituteData) {
  std::vector<ExpoAwardEvaluationResult> results;
  const RankDefine& rankDefine = GetRankDefine(currentRank);
  for (const ExpoAwardItem& award : allAwards) {
    if (IsAwardUnlocked(award, currentRank))
      results.push_back(EvaluateSingleAward(award, playerPlant, rankDefine, instituteData));
  }
  return results;
}

ExpoAwardEvaluationResult ExpoAwardCalculator::EvaluateSingleAward(const ExpoAwardItem& award,
                                                                   const CycleBestPlantData& plant,
                                                                   const RankDefine& rankDefine,
                                                                   const ResearchInstituteData& instituteData) {
  const bool lowest = IsLowest(award);
  ExpoAwardEvaluationResult result;
  result.Award = award;
  result.AwardId = GetAwardId(award);
  result.RawScore = CalculateRawScore(award, plant);
  // The lowest award has a single threshold for both lines, so qualifying for it and winning it
  // are the same thing. Other awards may be qualified for at the baseline and still be lost below
  // the breakthrough.
  result.BaselineScore = lowest ? rankDefine.lowScoreTriggerScore : rankDefine.awardBaselineScore;
  result.BreakthroughScore = lowest ? rankDefine.lowScoreTriggerScore : rankDefine.breakthroughScore;
  result.HistoryBestScore = instituteData.GetAwardTrackBestScore(result.AwardId);
  // Mirrored for the lowest award: a raw 20 becomes a track score of 80, so a weaker plant can set
  // a new best there.
  result.TrackScore = lowest ? 100 - result.RawScore : result.RawScore;

  const float raw = result.RawScore;
  const float line = result.BreakthroughScore;
  result.PlayerQualified = lowest ? raw <= result.BaselineScore : raw >= result.BaselineScore;
  result.PlayerWon = lowest ? raw <= line : raw >= line;
  // Strictly greater, so equalling the best is no new record, whereas reaching an award line
  // exactly does count.
  result.IsNewRecord = result.TrackScore > result.HistoryBestScore;
  result.IsBreakthrough = !lowest && raw >= line;
  // The distance runs to the winning line but the progress to the baseline, so progress can be
  // full while some distance remains.
  result.DistanceToAwardLine = CalculateDistanceToAwardLine(raw, line, lowest);
  result.LineProgress = CalculateLineProgress(raw, result.BaselineScore, lowest);
  return result;
}

// Awards the present rank has not unlocked are absent from the map, not false. Awards that resolve
// to the same id share one entry, and the last one judged decides it.
std::map<std::string, bool> ExpoAwardCalculator::EvaluateAllAwards(const std::vector<ExpoAwardItem>& allAwards,
                                                                   const CycleBestPlantData& playerPlant) {
  std::map<std::string, bool> won;
  const ResearchInstituteData& data = ResearchInstituteMgr::Data();
  for (const ExpoAwardEvaluationResult& result : EvaluateAwardTracks(allAwards, playerPlant, data.CurrentRank, data))
    won[result.AwardId] = result.PlayerWon;
  return won;
}

bool ExpoAwardCalculator::IsAwardUnlocked(const ExpoAwardItem& award, EResearchRank currentRank) {
  // Relies on the ranks being declared in ascending order.
  return currentRank >= award.unlockRank;
}

std::string ExpoAwardCalculator::GetAwardId(const ExpoAwardItem& award) {
  if (!award.awardId.empty()) return award.awardId;
  if (!award.awardName.empty()) return award.awardName;
  return std::string(EnumName(award.conditionType));
}

const RankDefine& ExpoAwardCalculator::GetRankDefine(EResearchRank rank) {
  return ResearchInstituteMgr::Instance()->ExpoConfig().GetRankDefine(rank);
}

float ExpoAwardCalculator::CalculateRawScore(const ExpoAwardItem& award, const CycleBestPlantData& plant) {
  return RawScoreWith(award, plant, GetAwardDimensionReferenceScore());
}

float ExpoAwardCalculator::RawScoreWith(const ExpoAwardItem& award, const CycleBestPlantData& plant, float reference) {
  // The average of all the attributes stands unless a specific award names some, and then only
  // those count. With Taste 120 and Quality 80 required and a reference of 200, the average is 100
  // and the score 50. A specific award that requires none keeps the overall average.
  float average = CalculateAverageDimensionScore(plant);
  if (award.conditionType == EAwardConditionType::HighestSpecificSum) {
    const PlantBaseData& stats = plant.plantAttributes;
    float total = 0;
    int count = 0;
    AddDimension(award.reqAppearance, stats.Appearance, total, count);
    AddDimension(award.reqTaste, stats.Taste, total, count);
    AddDimension(award.reqQuality, stats.Quality, total, count);
    AddDimension(award.reqStorage, stats.Storage, total, count);
    AddDimension(award.reqNutrition, stats.Nutrition, total, count);
    if (count > 0) average = total / float(count);
  }
  return CalculateReferencedTrackScore(average, reference);
}

int ExpoAwardCalculator::CalculateDistanceToAwardLine(float rawScore, float awardLine, bool isLowestAward) {
  const float gap = isLowestAward ? rawScore - awardLine : awardLine - rawScore;
  // Rounded up so that a near miss never reads as zero: 59.2 against a line of 60 leaves 1. Past
  // the line the gap is negative and becomes 0.
  return std::max(0, SaturatingCast<int>(std::ceil(gap)));
}

float ExpoAwardCalculator::CalculateLineProgress(float rawScore, float baselineScore, bool isLowestAward) {
  // Progress grows as the raw score falls: with a baseline of 30, a raw 65 gives 35 / 70, or 0.5.
  // The floor of 1 avoids dividing by zero at a baseline of 100.
  if (isLowestAward) return Clamp01f((100 - rawScore) / std::max(1.0f, 100 - baselineScore));
  // With no baseline to reach, the progress is full, and the division below is avoided.
  if (baselineScore <= 0) return 1;
  return Clamp01f(rawScore / baselineScore);
}

float ExpoAwardCalculator::GetAwardDimensionReferenceScore() {
  // The floor keeps CalculateReferencedTrackScore from dividing by a zero or negative reference.
  return std::max(1.0f, ResearchInstituteMgr::Instance()->ExpoConfig().AwardDimensionReferenceScore);
}

float ExpoAwardCalculator::CalculateAverageDimensionScore(const CycleBestPlantData& plant) {
  return plant.plantAttributes.Sum() / float(PlantBaseData::StatCount);
}

float ExpoAwardCalculator::CalculateReferencedTrackScore(float average, float reference) {
  return std::clamp(average / reference * 100, 0.0f, 100.0f);
}

void ExpoAwardCalculator::AddDimension(bool enabled, float value, float& total, int& count) {
  if (!enabled) return;
  total += value;
  ++count;
}

}  // namespace sprout
