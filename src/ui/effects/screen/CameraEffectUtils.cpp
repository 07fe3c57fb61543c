/*
 * Fades or sets the screen effects through the features of two renderers and one scene component.
 * OnCreateMge must run first, as it fetches the features the other methods use. Blur, grey and old
 * film are driven by a FeatureAnim each, the highlight by PlantHighlightController, and aberration
 * by VolumeEffectUtils. SetDualBlur, SetGrayscale, SetPlantHighlight and SetOldFilmIntensityAnim
 * call back at once when their feature is missing, so a caller waiting for the end is not left
 * hanging.
 */
#include "ui/effects/screen/CameraEffectUtils.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "ui/effects/screen/VolumeEffectUtils.h"

namespace sprout {
namespace {

// Compared with FeatureName, so the entry in the renderer configuration has to carry exactly this
// name.
constexpr std::string_view OldFilmName = "OldFilmCrtRendererFeature";

}  // namespace

void CameraEffectUtils::OnCreateMge() {
  // At returns a copy that shares ownership of the features. A missing entry gives an empty one,
  // Find then yields null, and the methods below check for that.
  _gameRendererData = RendererList::Current().At(RendererList::GameRenderer);
  _uiRendererData = RendererList::Current().At(RendererList::UiRenderer);
  _dualBlurFeature = _gameRendererData.Find<DualBlurRendererFeature>();
  _plantHighlightFeature = _gameRendererData.Find<PlantHighlightRendererFeature>();
  PlantHighlightController::Instance()->Initialize(_plantHighlightFeature);
}

void CameraEffectUtils::SetGameCamBlur(float target, float time, Callback<> callback, BlurEffectType type) {
  // Blur is 2 and Gray 4: Gray alone fails the first test and passes the second, while Blur |
  // Gray, 6, passes both.
  const bool blurs = (int(type) & int(BlurEffectType::Blur)) != 0;
  const bool greys = (int(type) & int(BlurEffectType::Gray)) != 0;
  // With neither flag set, effects already showing stay as they are.
  if (!blurs && !greys) return callback();

  // First, so that it cannot undo what a callback within this call begins.
  if (!blurs) SetDualBlurImmediate(0);
  if (!greys) SetGrayscaleImmediate(0);
  const Callback<> completion = [callback, remaining = int(blurs) + int(greys)]() mutable {
    if (--remaining == 0) callback();
  };
  if (blurs) SetDualBlur(target, time, completion);
  if (greys) SetGrayscale(target, time, completion);
}

// Stops the blur, grey and film fades as well, and their callbacks are dropped without a call.
void CameraEffectUtils::ClearAllEffect() {
  SetDualBlurImmediate(0);
  SetGrayscaleImmediate(0);
  SetOldFilmEffect(0);
  SetPlantHighlightImmediate(0);
  PlantHighlightController::Instance()->Cleanup();
}

void CameraEffectUtils::SetDualBlur(float target, float duration, Callback<> callback) {
  if (!_dualBlurFeature) {
    Log::Warning("[CameraEffectUtils] DualBlurRendererFeature not found, please add it to your Renderer.");
    return callback();
  }
  // Starts from the feature's present value: a fade to 1 reversed at 0.4 runs from 0.4 down to 0.
  _dualBlurAnim.PlayAnim(std::move(callback), _dualBlurFeature, target, duration);
}

void CameraEffectUtils::SetDualBlurImmediate(float intensity) {
  // Stopped first, or the running fade would overwrite the value at its next step.
  _dualBlurAnim.Stop();
  if (_dualBlurFeature) _dualBlurFeature->SetGlobalIntensity(intensity);
}

void CameraEffectUtils::RequestDualBlur() {
  if (_dualBlurFeature) _dualBlurFeature->RequestBlur();
}

void CameraEffectUtils::ReleaseDualBlur() {
  if (_dualBlurFeature) _dualBlurFeature->ReleaseBlur();
}

void CameraEffectUtils::SetGrayscale(float target, float duration, Callback<> callback) {
  if (!_dualBlurFeature) {
    Log::Warning("[CameraEffectUtils] DualBlurRendererFeature not found.");
    return callback();
  }
  // Grey is a second number of the blur feature. Its own animation lets both fade at once without
  // stopping each other.
  _grayscaleAnim.PlayAnim(std::move(callback), _dualBlurFeature, target, duration);
}

void CameraEffectUtils::SetGrayscaleImmediate(float intensity) {
  _grayscaleAnim.Stop();
  if (_dualBlurFeature) _dualBlurFeature->SetGrayscaleIntensity(intensity);
}

void CameraEffectUtils::SetGrayscaleTint(Color tint) {
  if (_dualBlurFeature) _dualBlurFeature->SetTintColor(tint);
}

void CameraEffectUtils::SetGrayscaleBrightness(float brightness) {
  if (_dualBlurFeature) _dualBlurFeature->SetBrightness(brightness);
}

void CameraEffectUtils::SetGrayscaleContrast(float contrast) {
  if (_dualBlurFeature) _dualBlurFeature->SetContrast(contrast);
}

void CameraEffectUtils::SetGrayscaleParams(float intensity, Color tint, float brightness, float contrast) {
  // Also ends a running grey fade, which would otherwise move the intensity away from the given
  // value.
  SetGrayscaleImmediate(intensity);
  SetGrayscaleTint(tint);
  SetGrayscaleBrightness(brightness);
  SetGrayscaleContrast(contrast);
}

void CameraEffectUtils::EnablePlantHighlight(Ref<Node> target, Ref<Canvas> canvas, Ref<Camera> camera,
                                             float darkenAmount, float duration, float padding, Callback<> callback) {
  PlantHighlightController::Instance()->EnableHighlight(target, canvas, camera, darkenAmount, duration, padding,
                                                        std::move(callback));
}

void CameraEffectUtils::EnablePlantHighlightFixed(Vec2 center, Vec2 size, float darkenAmount, float duration,
                                                  Callback<> callback) {
  PlantHighlightController::Instance()->EnableHighlightFixed(center, size, darkenAmount, duration, std::move(callback));
}

void CameraEffectUtils::DisablePlantHighlight(float duration, Callback<> callback) {
  PlantHighlightController::Instance()->DisableHighlight(duration, std::move(callback));
}

void CameraEffectUtils::SetPlantHighlight(float target, float duration, Callback<> callback) {
  if (!_plantHighlightFeature) {
    Log::Warning("[CameraEffectUtils] PlantHighlightRendererFeature not found.");
    return callback();
  }
  PlantHighlightController::Instance()->AnimateIntensity(target, duration, std::move(callback));
}

void CameraEffectUtils::SetPlantHighlightImmediate(float intensity) {
  PlantHighlightController::Instance()->SetIntensityImmediate(intensity);
}

void CameraEffectUtils::SetPlantHighlightDarken(float amount) {
  PlantHighlightController::Instance()->SetDarkenAmount(amount);
}

void CameraEffectUtils::SetPlantHighlightFeather(float amount) {
  PlantHighlightController::Instance()->SetFeatherAmount(amount);
}

void CameraEffectUtils::SetPlantHighlightRect(Vec2 center, Vec2 size) {
  // Goes straight to the feature, not through the controller as the darken and feather setters do.
  if (_plantHighlightFeature) _plantHighlightFeature->SetHighlightRect(center, size);
}

void CameraEffectUtils::SetOldFilmEffect(float intensity) {
  _globalOldFilmAnim.Stop();
  if (const auto film = FindOldFilm()) film->SetGlobalIntensity(intensity);
}

void CameraEffectUtils::SetOldFilmIntensityAnim(float targetIntensity, float duration, Callback<> callback) {
  const auto film = FindOldFilm();
  if (!film) return callback();
  _globalOldFilmAnim.PlayAnim(std::move(callback), film, targetIntensity, duration);
}

std::shared_ptr<OldFilmCrtRendererFeature> CameraEffectUtils::FindOldFilm() const {
  for (const auto& feature : _uiRendererData.Features) {
    // The search ends at the first entry of that name; if its type differs, the cast gives null.
    // Current has erased null entries, so the pointer can be followed.
    if (feature->FeatureName == OldFilmName) return std::dynamic_pointer_cast<OldFilmCrtRendererFeature>(feature);
  }
  return nullptr;
}

Ref<VolumeEffectUtils> CameraEffectUtils::VolumeEffectUtils() {
  // Searched for again on each call until found. The sprout:: is needed because this method hides
  // the class name.
  if (!_volumeEffectUtils) _volumeEffectUtils = SceneTree::Get().FindComponent<sprout::VolumeEffectUtils>();
  return _volumeEffectUtils;
}

void CameraEffectUtils::SetAberration(float intensity, float time) {
  if (const auto volume = VolumeEffectUtils()) volume->SetAberration(intensity, time);
}

}  // namespace sprout
