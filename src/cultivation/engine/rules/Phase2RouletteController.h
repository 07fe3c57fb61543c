#pragma once

#include <memory>

#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// The growth roulette: a multiplier, extra cards and the run's chip. The caller takes the gold and moves the phase on.
class Phase2RouletteController {
 public:
  // Gives the run's own result, which is drawn only once. Without `progression` only common chips come up.
  std::shared_ptr<Phase2RouletteResult> Execute(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                const PlantV3ProgressionResolver::Snapshot* progression) const;
};

}  // namespace sprout
