#pragma once

#include <string_view>

#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// What the robot's strategies are called on screen. A value that no strategy has reads as Smart.
namespace PlantV3StrategyTextUtility {

std::string_view GetNaturalLabel(NaturalStrategyType type);
std::string_view GetNaturalDescription(NaturalStrategyType type);
std::string_view GetPrecisionLabel(PrecisionStrategyType type);
std::string_view GetPrecisionDescription(PrecisionStrategyType type);
std::string_view GetExtremeLabel(ExtremeStrategyType type);
std::string_view GetExtremeDescription(ExtremeStrategyType type);

}  // namespace PlantV3StrategyTextUtility

}  // namespace sprout
