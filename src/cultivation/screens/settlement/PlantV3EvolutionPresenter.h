#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationConfig.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

class PlantV3FinalPresentationTip;

// Presents the end of a run over the final plant: the title card of its rank or of its evolution, the text and sound
// of an evolution, the capsule cinematic the first time an evolved look is reached, and the share button that pays for
// one share of the screen in each run. The run screen owns it and decides when each step plays.
class PlantV3EvolutionPresenter {
 public:
  static constexpr float EvolutionRevealAudioVolume = 1.35f;
  static constexpr std::string_view FullEvolutionText = "完全进化！！";
  static constexpr std::string_view EvolutionText = "进化！！";
  static constexpr std::string_view ShareContents = "分享喵";

  // What the final result showed.
  struct FinalResultInfo {
    bool Shown = false;
    bool Evolved = false;
    bool Fully = false;
  };

  void Init(Ref<PlantV3FinalPresentationTip> tip, Ref<Button> closeButton, Ref<Camera> camera,
            const PlantV3AnimBridge* animBridge, Ref<Component> hostScreen,
            std::function<void()> onBeforeFullEvolutionShareCapture,
            std::function<void()> onAfterFullEvolutionShareCapture);
  Task<> PlayFinalFlowAsync(std::shared_ptr<UserCultivateData> cultivateData);
  // The title card, then for an evolved plant its text, its sound and, the first time, the cinematic; then the share
  // button.
  Task<> PlayFinalResultFlowAsync(std::shared_ptr<UserCultivateData> cultivateData);
  // The title card and the share button at once, with no text, sound or cinematic.
  void RestoreFinalState(std::shared_ptr<UserCultivateData> cultivateData);
  void ResetViewState();
  void HandleApplicationFocusChanged(bool hasFocus);
  void HandleApplicationPauseChanged(bool paused);

  static bool HasEvolutionResult(const UserCultivateData* cultivateData);
  static bool IsFullyEvolved(const UserCultivateData* cultivateData);
  static bool HasClaimedEvolutionShareReward(const UserCultivateData* cultivateData);
  // A global evolution at quality S of a plant at its final stage: the only kind that the catalogue records, and that
  // may bring the capsule cinematic. A restored run asks it to record what its presentation never reached.
  static bool IsRecordableFullEvolution(const UserCultivateData* cultivateData);
  // Whether the capsule cinematic plays. Asking records the evolved look in the catalogue, and is true only the first
  // time that look is reached.
  static bool ShouldPlayCultivateLoading(const UserCultivateData* cultivateData);

  void HideEvolutionInfo();
  void HideEvolutionShareButton();
  void ShowEvolutionShareButton(std::shared_ptr<UserCultivateData> cultivateData);
  void PrepareEvolutionShareCapture();
  void RestoreEvolutionShareCapture();
  void ResetPendingEvolutionShareState(bool restoreDeskBg);

  // The card that the tip would show for this record; false when there is none.
  bool TryBuildFinalResultContent(const UserCultivateData* cultivateData,
                                  PlantV3FinalPresentationConfig::Content& content) const;
  FinalResultInfo ShowFinalResultInfo(const UserCultivateData* cultivateData);

  bool IsWaitingEvolutionShareReturn() const { return _isWaitingEvolutionShareReturn; }

 private:
  static bool TryBuildEvolutionTexts(const UserCultivateData* cultivateData, std::string& title, std::string& subtitle);
  void ShowEvolutionText(bool fully) const;
  static void PlayEvolutionAudio(bool fully);
  Task<> PlayCultivateLoadingAsync();
  Vec2 ResolvePlantScreenPosition() const;
  void OnShareRequested();
  void OnShareConsumed();
  void TryCompleteShareOnReturn();

  Ref<PlantV3FinalPresentationTip> _finalPresentationTip;
  Ref<Button> _closeButton;
  Ref<Camera> _uiCamera;
  const PlantV3AnimBridge* _animBridge = nullptr;
  Ref<Component> _ownerView;
  std::shared_ptr<UserCultivateData> _activeCultivateData;
  std::function<void()> _onBeforeFullEvolutionShareCapture;
  std::function<void()> _onAfterFullEvolutionShareCapture;
  bool _isWaitingEvolutionShareReturn = false;
  bool _hasEvolutionShareEnteredBackground = false;
  bool _hasPreparedShareCapture = false;
};

}  // namespace sprout
