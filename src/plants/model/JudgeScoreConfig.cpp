/*
 * Turns five stats into one score, and a score into a grade. Both scoring paths weight the stats,
 * by the shared weights or by one judge's, and end in PlantAdjusted for the crop's factor.
 * GetQuality then relies on the order that OnLoaded enforces.
 */
#include "plants/model/JudgeScoreConfig.h"

#include "framework/tables/RofManagerConfig.h"
#include "framework/utility/ListExtend.h"

namespace sprout {

float JudgeScoreConfig::GetFinalScore(const PlantBaseData& data, int plantId) const {
  return PlantAdjusted((data * PlantDataWeight).Sum(), plantId);
}

float JudgeScoreConfig::PlantJudgeScore(const PlantBaseData& data, int plantId, const ActorData& actor) const {
  return PlantAdjusted(actor.PlantJudgeScore(data), plantId);
}

float JudgeScoreConfig::PlantAdjusted(float score, int plantId) const {
  // A crop without an entry keeps its score unchanged; with duplicates the first entry counts.
  const auto factor = std::ranges::find(PlantFactorConfig, plantId, &PlantFactor::PlantID);
  return factor == PlantFactorConfig.end() ? score : factor->PlantAdjusted(score);
}

EQualityLevel JudgeScoreConfig::GetQuality(float score) const {
  // The first row reached wins, which is the best one only because rows descend. With minimums 90
  // and 70, a score of 75 skips the first and takes the second.
  const auto reached = std::ranges::find_if(DataConfig, [&](const Data& row) { return float(row.MinScore) <= score; });
  return reached == DataConfig.end() ? EQualityLevel::D : reached->Quality;
}

EQualityLevel JudgeScoreConfig::GetQuality(const PlantBaseData& data, int plantId) const {
  return GetQuality(GetFinalScore(data, plantId));
}

std::string JudgeScoreConfig::GetRandomJudgeText(int actorId, EQualityLevel quality) {
  std::vector<std::string> comments;
  for (const RofJudgeTextRow& row : RofManagerConfig::Instance()->RofJudgeTextTable()->Rows()) {
    if (row.ActorID == actorId && row.JudgePoints == int(quality)) comments.push_back(row.Dialogs);
  }
  return comments.empty() ? "" : ListExtend::RandomGet(comments);
}

void JudgeScoreConfig::OnLoaded() {
  // Equal neighbours pass this test, and GetQuality then takes the earlier of them.
  if (std::ranges::is_sorted(DataConfig, std::greater(), &Data::MinScore)) return;
  throw std::runtime_error("DataConfig must go from the highest MinScore down");
}

}  // namespace sprout
