#pragma once

#include <string_view>

#include "engine/system/Random.h"

namespace sprout {

// The seeds of the idle robot's choices. Each is mixed from the run's stable seed and a salt that names the choice, so
// the same run always gets the same answers, on every machine.
namespace PlantV3StrategyRandomUtility {

// Stands in for an empty salt.
inline constexpr std::string_view DefaultSalt = "plant-v3-strategy";

// Never negative. The salt counts by its UTF-16 code units, and everything wraps in 32 bits.
int CombineSeed(int baseSeed, std::string_view salt, int extra);
// 0 when `modulo` is below 1.
int ResolveStableIndex(int baseSeed, std::string_view salt, int modulo);
RandomStream CreateRandom(int baseSeed, std::string_view salt, int extra);

}  // namespace PlantV3StrategyRandomUtility

}  // namespace sprout
