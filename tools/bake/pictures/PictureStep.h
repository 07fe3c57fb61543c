#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// content/art/**.svg: sprites on shared pages, large pictures on pages of their own, and atlases.
void AddPictureStep(BakePlan& plan);

}  // namespace sprout
