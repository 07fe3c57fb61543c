#pragma once

#include <memory>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

// The seedling draw: a few cards that go straight into the stats. The caller takes the gold and moves the phase on.
class Phase1SeedController {
 public:
  // Gives the run's own result, which is drawn only once.
  std::shared_ptr<Phase1Result> Execute(PlantV3RunData& runData, const PlantV3ConfigData& config) const;
};

}  // namespace sprout
