#pragma once

#include "engine/flow/Task.h"
#include "plants/appearance/PlantHighlightUI.h"

namespace sprout {

class EventArg;

// The first value of PlantAnim_Update. OnProgress is followed by the change of a stat, and OnComplete by two
// Callback<>s: one for after the flash, and one for its peak.
enum class AnimState { OnStart, OnProgress, OnComplete, OnEnd };

// Turns a plant's growth into animations, and has it redrawn while the flash hides the change.
class PlantAnimController : public Component {
 public:
  // The one that was initialised last; empty once that is destroyed.
  static Ref<PlantAnimController> ActiveInstance();

  void Init(Ref<PlantHighlightUI> highlightUI);
  // Start and stop listening to PlantAnim_Update.
  void Enable();
  void Disable();

  void RefreshHighlightAfterRender();
  void ResetHighlightScale();

  // Turns the plant white, holds it so until the gate has ended and the time has passed, and reveals it redrawn.
  Task<> PlayFlashHoldAsync(Callback<> onPeakReached, Task<> releaseGate, float minimumWhiteHoldSeconds = 0,
                            Callback<> onRevealMoment = {});
  void PlayFinalPlantBounce();
  void PlayFinalPlantBounce(float targetScale, float duration);
  void PlayFinalChargeScale(float targetScale, float duration);

  // The plant is to be drawn again, now.
  Signal<> OnRequestRenderUpdate;
  Signal<> OnCompleteStageFinished;

 private:
  using Animation = void (PlantHighlightUI::*)(Callback<>);

  void OnPlantAnimUpdate(const EventArg& arguments);
  void PlayCompletion(Callback<> onFlashDone, Callback<> onPeakReached);
  // Ends with the animation, or soon after it should have; at once without a highlight.
  Task<> Play(Animation animation);

  Ref<PlantHighlightUI> _highlightUI;
  float _postFlashDelay = 0.3f;

  FIELDS_DERIVED(PlantAnimController, Component, _highlightUI, _postFlashDelay)
};

}  // namespace sprout
