#pragma once

#include "engine/render/Camera.h"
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

  // Where the plant that is drawn stands on the screen, seen through that camera. With no plant drawn it logs an
  // error and answers false, with (0, 0).
  bool TryGetPlantScreenPosition(Ref<Camera> uiCamera, Vec2& screenPosition) const;
  // Tells the plant's highlight that a stat has moved by that much: one pulse.
  void NotifyStatProgress(int delta) const;
};

}  // namespace sprout
