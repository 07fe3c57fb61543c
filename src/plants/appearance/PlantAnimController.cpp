/*
 * Turns plant growth events into highlight effects and tells listeners when to redraw. Completion
 * runs in a fixed order: flash, redraw at the peak, a pause, then the finishing signal and
 * callback. PlayFlashHoldAsync is the awaited variant, which stays white until its caller's gate
 * opens. Without a highlight the effects are skipped, but redraws and callbacks still happen.
 */
#include "plants/appearance/PlantAnimController.h"

#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "framework/loop/GameUpdateMgr.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

// Seconds that Play allows beyond the flash's own duration.
constexpr float TimeoutMargin = 0.2f;
constexpr float ShortestTimeout = 0.15f;

// Holds the active instance.
struct ActivePlantAnimController {
  Ref<PlantAnimController> Controller;
};

}  // namespace

Ref<PlantAnimController> PlantAnimController::ActiveInstance() {
  return Singletons::Get<ActivePlantAnimController>().Controller;
}

void PlantAnimController::Init(Ref<PlantHighlightUI> highlightUI) {
  _highlightUI = highlightUI;
  Singletons::Get<ActivePlantAnimController>().Controller = this;
}

void PlantAnimController::Enable() {
  EventManager::Instance()->BindEvent(GameEventCode::PlantAnim_Update, {this, &PlantAnimController::OnPlantAnimUpdate});
}

void PlantAnimController::Disable() {
  EventManager::Instance()->UnBindEvent(GameEventCode::PlantAnim_Update,
                                        {this, &PlantAnimController::OnPlantAnimUpdate});
}

void PlantAnimController::OnPlantAnimUpdate(const EventArg& arguments) {
  const auto state = arguments.GetNumber<AnimState>(0);
  // Handled before the highlight check, because the callbacks must run even when there is nothing
  // to animate.
  if (state == AnimState::OnComplete) {
    return PlayCompletion(arguments.GetValue<Callback<>>(1), arguments.GetValue<Callback<>>(2));
  }
  if (!_highlightUI) return;
  if (state == AnimState::OnStart) {
    _highlightUI->RefreshPlantMaterials();
    _highlightUI->EnableHighlight();
  } else if (state == AnimState::OnProgress) {
    _highlightUI->PlayEffectAndTween(float(arguments.GetNumber<int>(1)));
  } else if (state == AnimState::OnEnd) {
    _highlightUI->DisableHighlight();
  }
}

void PlantAnimController::PlayCompletion(Callback<> onFlashDone, Callback<> onPeakReached) {
  const auto redraw = [this, onPeakReached] {
    // Listeners are told to redraw before the caller hears of the peak.
    OnRequestRenderUpdate.Emit();
    onPeakReached();
  };
  const auto finish = [this, onFlashDone] {
    OnCompleteStageFinished.Emit();
    onFlashDone();
  };
  const auto finishLater = [this, finish] { GameUpdateMgr::Instance()->CreateTimer(_postFlashDelay, {this, finish}); };
  if (_highlightUI) return _highlightUI->PlayFlashEffect({this, redraw}, {this, finishLater});
  // With no flash to report a peak, the redraw happens at once, while the finish still waits
  // _postFlashDelay.
  redraw();
  finishLater();
}

void PlantAnimController::RefreshHighlightAfterRender() {
  if (_highlightUI) _highlightUI->RefreshPlantMaterials();
}

void PlantAnimController::ResetHighlightScale() {
  if (_highlightUI) _highlightUI->ResetScale();
}

Task<> PlantAnimController::PlayFlashHoldAsync(Callback<> onPeakReached, Task<> releaseGate,
                                               float minimumWhiteHoldSeconds, Callback<> onRevealMoment) {
  RefreshHighlightAfterRender();
  co_await Play(&PlantHighlightUI::EnableHighlight);
  co_await Play(&PlantHighlightUI::PlayFlashToWhite);
  // Started before the gate is awaited, so the two waits overlap: a gate of 2 seconds and a
  // minimum of 0.5 hold the white for about 2 seconds, not 2.5.
  const Task<> minimumHold = Delay(minimumWhiteHoldSeconds);
  co_await releaseGate;
  co_await minimumHold;

  OnRequestRenderUpdate.Emit();
  onPeakReached();
  // The redraw has brought new images, which must be white too.
  RefreshHighlightAfterRender();
  // The fade is started but not yet awaited, so onRevealMoment runs as the plant begins to show,
  // not after it.
  const Task<> release = Play(&PlantHighlightUI::ReleaseFlashWhite);
  onRevealMoment();
  co_await release;
  OnCompleteStageFinished.Emit();
}

Task<> PlantAnimController::Play(Animation animation) {
  if (!_highlightUI) return {};
  const CompletionSource<> ended;
  const Callback<> end = [ended] { ended.Complete(); };
  const float timeout = std::max(_highlightUI->FlashDuration() + TimeoutMargin, ShortestTimeout);
  // The timer and the animation share one callback, and the first to call it ends the wait. An
  // animation that never reports back therefore cannot stall the sequence; a flash of 0.5 seconds
  // is given 0.7.
  GameUpdateMgr::Instance()->CreateTimer(timeout, end);
  (*_highlightUI.*animation)(end);
  return ended.GetTask();
}

void PlantAnimController::PlayFinalPlantBounce() {
  if (_highlightUI) _highlightUI->PlayTween();
}

void PlantAnimController::PlayFinalPlantBounce(float targetScale, float duration) {
  if (_highlightUI) _highlightUI->PlayTween(targetScale, duration);
}

void PlantAnimController::PlayFinalChargeScale(float targetScale, float duration) {
  // The cubic ease-in starts slowly and gathers speed towards the target scale.
  if (_highlightUI) _highlightUI->PlayScaleTo(targetScale, duration, BasilEaseMethod::InCubic);
}

}  // namespace sprout
