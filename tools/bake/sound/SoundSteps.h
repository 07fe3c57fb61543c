#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Effects from recipes (.sfx) and looping tunes from ABC (.abc), both in content/sounds/.
void AddSoundSteps(BakePlan& plan);

}  // namespace sprout
