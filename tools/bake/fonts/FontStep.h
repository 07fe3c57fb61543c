#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// Bakes the ".font" sources below content/fonts, each of which names a font file that is installed on the machine.
void AddFontStep(BakePlan& plan);

}  // namespace sprout
