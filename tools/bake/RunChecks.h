#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Refuses a balance file with an unknown key or a value of the wrong type, and a chip whose effect does not exist.
void AddRunChecks(BakePlan& plan);

}  // namespace sprout
