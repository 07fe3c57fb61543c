#pragma once

#include <functional>
#include <memory>

#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "engine/flow/Task.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

class PlantV3FinalPresentationTip;

// Presents the final plant of a settled run: its evolution, the title card, the share of an evolved plant.
class PlantV3EvolutionPresenter {
 public:
  void Init(Ref<PlantV3FinalPresentationTip> tip, Ref<Button> closeButton, Ref<Camera> camera,
            const PlantV3AnimBridge* animBridge, Ref<Component> hostScreen, std::function<void()> beforeShareCapture,
            std::function<void()> afterShareCapture);
  Task<> PlayFinalFlowAsync(std::shared_ptr<UserCultivateData> cultivateData);
  Task<> PlayFinalResultFlowAsync(std::shared_ptr<UserCultivateData> cultivateData);
  void RestoreFinalState(std::shared_ptr<UserCultivateData> cultivateData);
  void ResetViewState();
  void HandleApplicationFocusChanged(bool hasFocus);
  void HandleApplicationPauseChanged(bool paused);
};

}  // namespace sprout
