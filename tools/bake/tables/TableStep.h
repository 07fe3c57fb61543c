#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Bakes tables/….csv for RofManagerConfig, and checks that it has all its tables.
void AddTableStep(BakePlan& plan);

}  // namespace sprout
