#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Stops the bake at a label, or a text in a configuration or a table, with a character that its font cannot show.
void AddGlyphChecks(BakePlan& plan);

}  // namespace sprout
