#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Refuses clips and fades that would find nothing to move.
void AddMotionChecks(BakePlan& plan);

}  // namespace sprout
