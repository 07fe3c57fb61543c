#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The grade of a whole plant.
enum class EQualityLevel { D = 1, C, B, A, S };
ENUM_NAMES(EQualityLevel, D, C, B, A, S)

// The grade of one part, which chooses its pictures.
enum class E_PlantQuality { Any, D, C, B, A, S };
ENUM_NAMES(E_PlantQuality, Any, D, C, B, A, S)

}  // namespace sprout
