#pragma once

#include <algorithm>

#include "engine/fields/Fields.h"

namespace sprout {

// The settlement scores from which a plant evolves more readily.
struct PlantV3SettlementEvolutionConfig {
  void EnsureDefaults() {
    GuaranteedPartialEvolutionScore = std::max(GuaranteedPartialEvolutionScore, 0.0f);
    GlobalEvolutionBonusStartScore = std::max(GlobalEvolutionBonusStartScore, 0.0f);
    if (!(GlobalEvolutionBonusStepScore > 0)) GlobalEvolutionBonusStepScore = 1;
    GlobalEvolutionBonusPerStep = std::clamp(GlobalEvolutionBonusPerStep, 0.0f, 1.0f);
  }

  // From here on a partial evolution keeps at least one fruit.
  float GuaranteedPartialEvolutionScore = 5000;
  // From here on each step of score adds to the chance that the whole plant evolves.
  float GlobalEvolutionBonusStartScore = 5000;
  float GlobalEvolutionBonusStepScore = 1000;
  float GlobalEvolutionBonusPerStep = 0.05f;

  FIELDS(PlantV3SettlementEvolutionConfig, GuaranteedPartialEvolutionScore, GlobalEvolutionBonusStartScore,
         GlobalEvolutionBonusStepScore, GlobalEvolutionBonusPerStep)
};

}  // namespace sprout
