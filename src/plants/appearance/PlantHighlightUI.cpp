/*
 * Runs three kinds of animation on a plant: the fade of its overlay, a lighting effect and a
 * change of scale. The fade lives in _fade and is stepped by GameUpdateMgr, while the other two
 * are tweens with one slot each, so that a new one replaces the old. Lighting is written to one
 * material copy, _plantMaterialInstance, which the plant's images share during a highlight while
 * their own materials wait in _originalMaterials. Entry points that need this copy or the overlay
 * call EnsureInitialized first. After a redraw, RefreshPlantMaterials must bring the new images
 * in.
 */
#include "plants/appearance/PlantHighlightUI.h"

#include "engine/core/Time.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

constexpr float DEFAULT_BRIGHTNESS = 1;
constexpr float DEFAULT_SATURATION = 1;
constexpr float DEFAULT_TINT_INTENSITY = 0;
constexpr float PeakIntensity = 0.95f;
constexpr float HalfTime = 0.5f;
// Above 0, because TweenScale jumps to the end at once for a duration of 0.
constexpr float ShortestPunchSeconds = 0.01f;
constexpr float SmallestScale = 0.01f;

void Kill(std::shared_ptr<BasilTween>& tween) {
  // The slot is emptied before the tween is killed, so it never holds a dead one.
  if (tween) std::exchange(tween, nullptr)->Kill();
}

// Puts a new tween in the place of the one before it.
template <class Value>
void Replace(std::shared_ptr<BasilTween>& slot, Callback<Value> apply, Value from, Value to, float duration,
             BasilEaseMethod ease, Callback<> onComplete) {
  Kill(slot);
  const auto tween = BasilTween::Create(apply, from, to, BasilTweenOptions::Create(TweenType::Ui, duration, ease));
  // Stored before the start, so that a callback which kills or replaces the tween finds it in its
  // slot.
  slot = tween;
  tween->SetOnComplete(onComplete).Start();
}

}  // namespace

void PlantHighlightUI::EnsureInitialized() {
  if (!_isInitialized) Initialize();
}

void PlantHighlightUI::Initialize() {
  _isInitialized = true;
  if (_plantStencilMaterial && !_plantMaterialInstance) {
    // Effects write their values into this copy and leave the material it was made from unchanged.
    _plantMaterialInstance = _plantStencilMaterial->Copy();
    _plantMaterialInstance->SetLocation(fmt::format("{} (Instance)", _plantStencilMaterial->Name()));
  }
  InitDefaultEffectConfigs();
  // DressOverlay uses the group without a check, so it has to exist before that call.
  if (_overlayImage) _overlayCanvasGroup = _overlayImage->GetNode().GetOrAddComponent<AlphaGroup>();
  SetAlpha(0);
  DressOverlay();
}

void PlantHighlightUI::InitDefaultEffectConfigs() {
  // Levels that were set up beforehand win; the defaults fill an empty list only, and copy the
  // tint colour as it is now.
  if (_positiveEffectConfigs.empty()) {
    _positiveEffectConfigs = {{"微小正向", 1.15f, 1.05f, _positiveColor, 0.1f},
                              {"普通正向", 1.25f, 1.1f, _positiveColor, 0.2f},
                              {"较大正向", 1.35f, 1.15f, _positiveColor, 0.3f},
                              {"巨大正向", 1.5f, 1.2f, _positiveColor, 0.4f}};
  }
  if (_negativeEffectConfigs.empty()) {
    _negativeEffectConfigs = {{"微小负向", 1.1f, 0.95f, _negativeColor, 0.1f},
                              {"普通负向", 1.05f, 0.9f, _negativeColor, 0.2f},
                              {"较大负向", 1.0f, 0.85f, _negativeColor, 0.3f},
                              {"巨大负向", 0.95f, 0.8f, _negativeColor, 0.4f}};
  }
}

void PlantHighlightUI::OnDestroy() {
  // The updater and both tweens call back into this object, so they have to end before it goes.
  ForceStopAnimation();
  Kill(_effectTween);
  Kill(_scaleTween);
  RestoreOriginalMaterials();
  _plantMaterialInstance = nullptr;
}

void PlantHighlightUI::DressOverlay() {
  if (!_overlayImage) return;
  _overlayImage->SetMaterial(_overlayMaterial);
  _overlayImage->SetColor(_overlayColor);
  _overlayCanvasGroup->SetBlocksTouches(false);
}

void PlantHighlightUI::SetOverlayActive(bool active) {
  if (_overlayImage) _overlayImage->GetNode().SetActive(active);
}

void PlantHighlightUI::ApplyStencilMaterials() {
  if (!_plantRoot) return;
  for (const Ref<Image>& image : _plantRoot->GetComponentsInChildren<Image>(Search::IncludeInactive)) {
    // An image seen before already wears the shared material. Recording it again would keep that
    // one as its original, and the restore would then change nothing.
    const bool isKnown = std::ranges::any_of(_originalMaterials, [&](const auto& kept) { return kept.first == image; });
    if (!isKnown) _originalMaterials.emplace_back(image, image->GetMaterial());
    image->SetMaterial(_plantMaterialInstance);
  }
}

void PlantHighlightUI::RestoreOriginalMaterials() {
  // The list is emptied as it is read, so a second call does nothing and the next highlight
  // records afresh.
  for (const auto& [image, material] : std::exchange(_originalMaterials, {})) {
    if (image) image->SetMaterial(material);
  }
}

void PlantHighlightUI::RefreshPlantMaterials() {
  EnsureInitialized();
  if (!_isHighlighting) return;
  ApplyStencilMaterials();
  ReapplyHeldFlashWhite();
}

void PlantHighlightUI::EnableHighlight(Callback<> onComplete) {
  EnsureInitialized();
  const bool isShown = _isHighlighting && _overlayImage && _overlayImage->GetNode().IsActiveSelf();
  // Both flags are read before the state changes below. An overlay already at its full alpha gets
  // a duration of 0, which completes at once. One caught fading out at 0.2 goes on from 0.2 to 0.5
  // and does not start again from 0.
  const bool needsFade = !isShown || !Approximately(_currentAlpha, _overlayColor.a);
  ForceStopAnimation();
  _isHighlighting = true;
  ApplyStencilMaterials();
  DressOverlay();
  SetOverlayActive(true);
  ResetEffectToDefault();
  StartFadeAnimation(_overlayColor.a, needsFade ? _fadeInDuration : 0, onComplete);
}

void PlantHighlightUI::DisableHighlight(Callback<> onComplete) {
  EnsureInitialized();
  ForceStopAnimation();
  ResetScale();
  // With nothing to fade out, the callback runs before this call returns.
  if (!_isHighlighting) return onComplete();
  const auto finish = [this, onComplete] {
    // The materials go back only when the fade has ended. Until then _isHighlighting stays true,
    // and a redraw in between is still given the shared material.
    SetHighlightImmediate(false);
    onComplete();
  };
  StartFadeAnimation(0, _fadeOutDuration, {this, finish});
}

void PlantHighlightUI::SetHighlightImmediate(bool enabled) {
  EnsureInitialized();
  ForceStopAnimation();
  _isHighlighting = enabled;
  if (enabled) {
    ApplyStencilMaterials();
  } else {
    RestoreOriginalMaterials();
  }
  SetAlpha(enabled ? _overlayColor.a : 0);
  SetOverlayActive(enabled);
  // Ends a pulse or a held white too, but leaves a change of scale running.
  ResetEffectToDefault();
}

void PlantHighlightUI::ForceStopAnimation() {
  // _fade is set exactly while UpdateFade is registered, which is why UpdateFade can use it
  // without a check.
  if (!_fade) return;
  _fade.reset();
  GameUpdateMgr::Instance()->RemoveUpdater({this, &PlantHighlightUI::UpdateFade});
}

void PlantHighlightUI::StartFadeAnimation(float targetAlpha, float duration, Callback<> onComplete) {
  ForceStopAnimation();
  if (duration <= 0) {
    SetAlpha(targetAlpha);
    return onComplete();
  }
  _fade = Fade{.StartAlpha = _currentAlpha, .TargetAlpha = targetAlpha, .Duration = duration, .OnComplete = onComplete};
  GameUpdateMgr::Instance()->AddUpdater({this, &PlantHighlightUI::UpdateFade});
}

void PlantHighlightUI::UpdateFade() {
  _fade->Elapsed += Time::Delta();
  // From 0 to 0.5 over 0.3 seconds, the alpha is 0.25 after 0.15 seconds.
  SetAlpha(Lerp(_fade->StartAlpha, _fade->TargetAlpha, _fade->Elapsed / _fade->Duration));
  if (_fade->Elapsed < _fade->Duration) return;
  // Copied out because stopping destroys the fade that holds it. The stop comes before the call,
  // or it would end a fade that the callback has just started.
  const Callback<> onComplete = _fade->OnComplete;
  ForceStopAnimation();
  onComplete();
}

void PlantHighlightUI::SetAlpha(float alpha) {
  _currentAlpha = alpha;
  if (_overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(alpha);
}

const PlantEffectConfig& PlantHighlightUI::SelectEffectConfig(float absoluteValue, bool isGain) {
  // After this neither list is empty.
  EnsureInitialized();
  const std::vector<PlantEffectConfig>& levels = isGain ? _positiveEffectConfigs : _negativeEffectConfigs;
  const int count = int(levels.size());
  // Four levels split 120 into steps of 30: a change of 45 gives 1.5 and so the second level. A
  // change of 120 or more gives 4, which the clamp brings back to the last index, 3.
  const float level = std::min(absoluteValue, MAX_VALUE) / (MAX_VALUE / float(count));
  return levels[Clamp(int(level), 0, count - 1)];
}

void PlantHighlightUI::PlayEffect(float value, Callback<> onComplete) {
  // A change of 0 counts as a gain and plays the weakest one.
  PlayPulse(SelectEffectConfig(std::abs(value), value >= 0), _effectDuration, _effectEase, nullptr, onComplete);
}

void PlantHighlightUI::PlayFlashEffect(Callback<> onPeakReached, Callback<> onComplete) {
  EnsureInitialized();
  const auto atPeak = [this, onPeakReached] {
    // The caller may redraw the plant here, so the materials are refreshed after it and not
    // before.
    onPeakReached();
    RefreshPlantMaterials();
  };
  PlayPulse(_flashEffectConfig, _flashDuration, _flashEase, {this, atPeak}, onComplete);
}

void PlantHighlightUI::PlayPulse(PlantEffectConfig effect, float duration, BasilEaseMethod ease,
                                 Callback<> onPeakReached, Callback<> onComplete) {
  SetTintColor(effect.tintColor);
  // The tween carries the time and not the intensity, which cannot tell that a slow frame has leapt over the peak.
  const auto step = [this, effect, ease, onPeakReached](float time) mutable {
    // Rises from 0 at the start to 1 at half time and falls back to 0 at the end, before easing.
    // With OutQuad, frames at 0.3 and 0.7 both give 0.84, under the peak's 0.95; the test of the
    // time catches that leap.
    const float intensity = Eased(ease, 1 - std::abs(time / HalfTime - 1));
    ApplyEffectByIntensity(effect, intensity);
    // The exchange leaves an empty callback behind, so later steps do not report the peak again.
    if (intensity >= PeakIntensity || time > HalfTime) std::exchange(onPeakReached, nullptr)();
  };
  const auto finish = [this, onComplete] {
    // Resetting kills whatever is in the effect slot, so it must come before a callback that may
    // start the next effect.
    ResetEffectToDefault();
    onComplete();
  };
  // The tween runs linearly because the easing is applied to the intensity, on the way up and on
  // the way down alike.
  Replace<float>(_effectTween, {this, step}, 0, 1, duration, BasilEaseMethod::Linear, {this, finish});
}

void PlantHighlightUI::PlayFlashToWhite(Callback<> onWhiteReached) {
  const auto finish = [this, onWhiteReached] {
    // No reset here: the held intensity of 1 stays, and later refreshes apply it again until the
    // white is released or another call resets the effect.
    ApplyFlashWhiteByIntensity(1);
    RefreshPlantMaterials();
    onWhiteReached();
  };
  PlayWhite(0, 1, {this, finish});
}

void PlantHighlightUI::ReleaseFlashWhite(Callback<> onComplete) {
  const auto finish = [this, onComplete] {
    ResetEffectToDefault();
    onComplete();
  };
  PlayWhite(1, 0, {this, finish});
}

void PlantHighlightUI::PlayWhite(float from, float to, Callback<> onComplete) {
  EnsureInitialized();
  _flashWhiteHoldIntensity = from;
  // Sets the tint to white, which the steps of the tween do not do; they change the light alone.
  ReapplyHeldFlashWhite();
  Replace<float>(_effectTween, {this, &PlantHighlightUI::ApplyFlashWhiteByIntensity}, from, to, _flashDuration,
                 _flashEase, onComplete);
}

void PlantHighlightUI::ApplyEffectByIntensity(const PlantEffectConfig& effect, float intensity) {
  // At intensity 0 the plant looks normal. For a brightness of 1.5, half the intensity gives 1.25.
  SetLight(Lerp(1.0f, effect.brightness, intensity), Lerp(1.0f, effect.saturation, intensity),
           Lerp(0.0f, effect.tintIntensity, intensity));
}

void PlantHighlightUI::ApplyFlashWhiteByIntensity(float intensity) {
  // An ease such as OutBack runs past its end, which would make the saturation negative.
  intensity = Clamp01(intensity);
  _flashWhiteHoldIntensity = intensity;
  SetLight(Lerp(1.0f, std::max(_flashEffectConfig.brightness, 1.0f), intensity), 1 - intensity, intensity);
}

void PlantHighlightUI::ReapplyHeldFlashWhite() {
  // Tests whether a white is held at all; a held intensity of 0, as at the start of a flash, still
  // counts.
  if (!_flashWhiteHoldIntensity) return;
  SetTintColor(Color::White());
  ApplyFlashWhiteByIntensity(*_flashWhiteHoldIntensity);
}

void PlantHighlightUI::ResetEffectToDefault() {
  Kill(_effectTween);
  _flashWhiteHoldIntensity.reset();
  SetLight(DEFAULT_BRIGHTNESS, DEFAULT_SATURATION, DEFAULT_TINT_INTENSITY);
}

void PlantHighlightUI::SetLight(float brightness, float saturation, float tintIntensity) {
  // Without a material the effects show nothing, yet their tweens run and their callbacks still
  // come.
  if (!_plantMaterialInstance) return;
  _plantMaterialInstance->SetFloat("_Brightness", brightness);
  _plantMaterialInstance->SetFloat("_Saturation", saturation);
  _plantMaterialInstance->SetFloat("_TintIntensity", tintIntensity);
}

void PlantHighlightUI::SetTintColor(Color color) {
  if (_plantMaterialInstance) _plantMaterialInstance->SetColor("_TintColor", color);
}

void PlantHighlightUI::PlayTween(Callback<> onComplete) {
  PlayTween(_punchScale, _punchDuration, onComplete);
}

void PlantHighlightUI::PlayTween(float targetScale, float duration, Callback<> onComplete) {
  // A punch never starts below 1. OutBack overshoots, so the plant dips slightly under 1 before it
  // settles.
  TweenScale(Vec3(std::max(targetScale, 1.0f)), Vec3(1), std::max(duration, ShortestPunchSeconds),
             BasilEaseMethod::OutBack, onComplete);
}

void PlantHighlightUI::PlayEffectAndTween(float value, Callback<> onComplete) {
  PlayEffect(value, onComplete);
  PlayTween();
}

void PlantHighlightUI::PlayScaleTo(float targetScale, float duration, BasilEaseMethod ease, Callback<> onComplete) {
  // Starts from the present scale, so cutting a running change short causes no jump.
  const Vec3 from = _plantRoot ? _plantRoot->LocalScale() : Vec3(1);
  TweenScale(from, Vec3(std::max(targetScale, SmallestScale)), duration, ease, onComplete);
}

void PlantHighlightUI::TweenScale(Vec3 from, Vec3 to, float duration, BasilEaseMethod ease, Callback<> onComplete) {
  EnsureInitialized();
  if (duration > 0) {
    return Replace<Vec3>(_scaleTween, {this, &PlantHighlightUI::SetScale}, from, to, duration, ease, onComplete);
  }
  // An older tween left running would overwrite the scale set here.
  Kill(_scaleTween);
  SetScale(to);
  onComplete();
}

void PlantHighlightUI::ResetScale() {
  Kill(_scaleTween);
  SetScale(Vec3(1));
}

void PlantHighlightUI::SetScale(Vec3 scale) {
  if (_plantRoot) _plantRoot->SetLocalScale(scale);
}

}  // namespace sprout
