/*
 * Drives the highlight feature: it sets the window and the darkness, then fades the intensity in
 * or out. For a node, an updater calls Track to place the window anew, and StopTracking ends that
 * and forgets the target. A fixed window needs no updater.
 */
#include "ui/effects/highlight/PlantHighlightController.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

PlantHighlightController* PlantHighlightController::Instance() {
  return &Singletons::Get<PlantHighlightController>();
}

void PlantHighlightController::EnableHighlight(Ref<Node> target, Ref<Canvas> canvas, Ref<Camera> camera,
                                               float darkenAmount, float duration, float padding, Callback<> callback) {
  if (!_feature) {
    Log::Warning("[PlantHighlightController] Feature 未初始化，请确保已添加到 Renderer");
    // The callback runs at once, so a caller that waits for it goes on without the effect.
    return callback();
  }
  _targetTransform = target;
  _targetCanvas = canvas;
  _targetCamera = camera;
  _padding = padding;
  _feature->SetDarkenAmount(darkenAmount);
  // Placed before the fade starts, so that the window doesn't show at its former place first.
  _feature->SetHighlightRectFromTransform(target, canvas, camera, padding);
  // Registers Track once. A second call while tracking only swaps the target.
  if (!std::exchange(_isTracking, true))
    GameUpdateMgr::Instance()->AddUpdater({this, &PlantHighlightController::Track});
  AnimateIntensity(1, duration, std::move(callback));
}

void PlantHighlightController::EnableHighlightFixed(Vec2 center, Vec2 size, float darkenAmount, float duration,
                                                    Callback<> callback) {
  if (!_feature) {
    Log::Warning("[PlantHighlightController] Feature 未初始化");
    return callback();
  }
  // Otherwise the next Track would move the window back over the old node.
  StopTracking();
  _feature->SetDarkenAmount(darkenAmount);
  _feature->SetHighlightRect(center, size);
  AnimateIntensity(1, duration, std::move(callback));
}

void PlantHighlightController::DisableHighlight(float duration, Callback<> callback) {
  const auto finish = [this, callback] {
    // Tracking ends only after the fade, so the window stays on a moving target while it
    // disappears. If a new highlight cuts the fade short, this is dropped and the new tracking
    // goes on. It comes before the callback, which may start another highlight.
    StopTracking();
    callback();
  };
  AnimateIntensity(0, duration, {this, finish});
}

void PlantHighlightController::AnimateIntensity(float target, float duration, Callback<> callback) {
  if (!_feature) return callback();
  _intensityAnim.PlayAnim(std::move(callback), _feature, target, duration);
}

void PlantHighlightController::SetIntensityImmediate(float intensity) {
  _intensityAnim.Stop();
  if (_feature) _feature->SetGlobalIntensity(intensity);
}

void PlantHighlightController::SetDarkenAmount(float amount) {
  if (_feature) _feature->SetDarkenAmount(amount);
}

void PlantHighlightController::SetFeatherAmount(float amount) {
  if (_feature) _feature->SetFeatherAmount(amount);
}

// The callback of a fade that is still running is not called.
void PlantHighlightController::Cleanup() {
  StopTracking();
  SetIntensityImmediate(0);
}

void PlantHighlightController::Track() {
  // Once the target is gone the window stays where it was last, and the intensity is left as it
  // is.
  if (!_targetTransform) return StopTracking();
  if (_feature) _feature->SetHighlightRectFromTransform(_targetTransform, _targetCanvas, _targetCamera, _padding);
}

void PlantHighlightController::StopTracking() {
  if (std::exchange(_isTracking, false))
    GameUpdateMgr::Instance()->RemoveUpdater({this, &PlantHighlightController::Track});
  _targetTransform = nullptr;
  _targetCanvas = nullptr;
  _targetCamera = nullptr;
}

}  // namespace sprout
