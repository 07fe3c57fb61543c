#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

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
  // False, with a result of zeros, unless the record holds a run that has been settled.
  static bool TryResolve(const UserCultivateData& cultivateData, PlantV3ResolvedResult& result);
};

}  // namespace sprout
