#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The grade of a whole plant.
enum class EQualityLevel { D = 1, C, B, A, S };
ENUM_NAMES(EQualityLevel, D, C, B, A, S)

// The grade of one part, which chooses its pictures.
enum class E_PlantQuality { Any, D, C, B, A, S };
ENUM_NAMES(E_PlantQuality, Any, D, C, B, A, S)

// The stage of a picture, which is also a cultivation's stage index.
enum class E_GrowthStage { Seedling, Development, Growth, Maturity };
ENUM_NAMES(E_GrowthStage, Seedling, Development, Growth, Maturity)

// The stage of a growth rule, and of a cultivation: one less than the E_GrowthStage of the same meaning.
enum class GrowthStage { Seed = -1, Development, Growth, Maturity };
ENUM_NAMES(GrowthStage, Seed, Development, Growth, Maturity)

}  // namespace sprout
