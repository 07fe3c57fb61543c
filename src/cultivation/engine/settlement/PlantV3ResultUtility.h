#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

struct PlantV3RunData;
struct UserCultivateData;

// What a settled run came to.
struct PlantV3ResolvedResult {
  PlantV3Rank Rank{};
  EQualityLevel Quality{};
  int SellPrice = 0;
  float DisplayFinalScore = 0;
};

// Tells the rest of the game the outcome of a run.
class PlantV3ResultUtility {
 public:
  // False, with a result of zeros, unless the record holds a run whose protocol is over.
  static bool TryResolve(const UserCultivateData& cultivateData, PlantV3ResolvedResult& result);
  // Until the settlement has fixed it, the stats times the multipliers.
  static float ResolveDisplayFinalScore(const PlantV3RunData& runData);
  static EQualityLevel ToLegacyQuality(PlantV3Rank rank);
};

}  // namespace sprout
