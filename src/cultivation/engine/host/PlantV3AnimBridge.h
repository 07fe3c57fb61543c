#pragma once

#include "plants/model/PlantBaseData.h"

namespace sprout {

struct PlantV3ConfigData;
struct PlantV3Data;
struct PlantV3RunData;
struct UserCultivateData;

// Connects a run to the picture of its plant. It has no state.
class PlantV3AnimBridge {
 public:
  // The five stats that the plant would have with these three, at the run's present multipliers.
  PlantBaseData BuildPreviewData(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                 const PlantV3Data& previewData) const;
  // Puts those of the run's own stats where the picture reads them, and draws nothing.
  void ApplyPreviewState(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                         const PlantV3ConfigData& config) const;
};

}  // namespace sprout
