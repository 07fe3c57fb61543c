#pragma once

#include <optional>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Data.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {

// Turns a run's three stats into a plant's five, with a little jitter that the seed fixes.
namespace PlantV3DimGenerator {

// Without a `contributionScale` the configuration's serves. Stats of 0 add nothing to the baseline.
PlantBaseData Generate(const PlantV3Data& data, const PlantBaseData& baseline, int stableSeed,
                       const PlantV3ConfigData& config, std::optional<float> contributionScale = {});
// On a baseline of zeros.
PlantBaseData Generate(const PlantV3Data& data, int stableSeed, const PlantV3ConfigData& config,
                       std::optional<float> contributionScale = {});

}  // namespace PlantV3DimGenerator

}  // namespace sprout
