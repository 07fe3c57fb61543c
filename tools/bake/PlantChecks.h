#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Refuses a crop that could not be grown, drawn or loaded again as it was saved, and a judge with nothing to say.
void AddPlantChecks(BakePlan& plan);

}  // namespace sprout
