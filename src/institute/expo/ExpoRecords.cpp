/*
 * Fills the records of the entered plant and of finished expos, cleaning the values on the way in:
 * scales, a missing total, and empty or repeated award ids.
 */
#include "institute/expo/ExpoRecords.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace sprout {
namespace {

// Zero and negative scales give 1, and so does NaN, because its comparison with 0 is false.
float PositiveOrOne(float scale) {
  return scale > 0 ? scale : 1;
}

}  // namespace

void CycleBestPlantData::UpdateData(int cropId_, float normalizedAvg, std::string finalName_,
                                    const PlantBaseData& plantAttributes_,
                                    std::shared_ptr<PlantSkinData> plantSkinData_, float scale_, float trunkScale_,
                                    float leafScale_, float flowerFruitScale_, int explicitTotalScore) {
  cropId = cropId_;
  NormalizedAvg = normalizedAvg;
  finalName = std::move(finalName_);
  plantAttributes = plantAttributes_;
  plantSkinData = std::move(plantSkinData_);
  scale = PositiveOrOne(scale_);
  trunkScale = PositiveOrOne(trunkScale_);
  leafScale = PositiveOrOne(leafScale_);
  flowerFruitScale = PositiveOrOne(flowerFruitScale_);
  // Must come after the stats are stored, as a negative total is summed from them.
  UpdateScore(explicitTotalScore);
}

void CycleBestPlantData::UpdateScore(int explicitTotalScore) {
  // Stats that sum to 312.8 give 312. An explicit 0 is a real score and is kept.
  totalScore = explicitTotalScore < 0 ? FloorToInt(double(plantAttributes.Sum())) : explicitTotalScore;
}

void ExpoHistoryRecord::AddEnteredAward(const std::string& awardId) {
  // The ids stay in the order in which they were first entered.
  if (awardId.empty() || std::ranges::find(EnteredAwardIds, awardId) != EnteredAwardIds.end()) return;
  EnteredAwardIds.push_back(awardId);
}

void ExpoHistoryRecord::SetPrimaryAward(std::string awardId, std::string awardName, std::string gradeName) {
  PrimaryAwardId = std::move(awardId);
  PrimaryAwardName = std::move(awardName);
  PrimaryAwardGradeName = std::move(gradeName);
}

// Stores a copy, so the caller keeps its entry. Unlike the entered ids, repeats are not filtered.
void ExpoHistoryRecord::AddFinalAwardEntry(const AwardResultEntry* entry) {
  if (entry) FinalAwardEntries.push_back(*entry);
}

}  // namespace sprout
