#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Stops the bake when a sound that the game can ask for has no clip, which in play would be mere silence.
void AddSoundChecks(BakePlan& plan);

}  // namespace sprout
