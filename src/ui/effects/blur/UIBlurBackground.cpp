/*
 * Puts an image behind the node's children and feeds it the texture the dual blur feature
 * publishes. Enabling the component overrides the blur settings, requests the blur and shows or
 * fades in the image; disabling undoes the first two and stops the fade. Each late update fetches
 * the texture again, since a new camera size or level count replaces it.
 */
#include "ui/effects/blur/UIBlurBackground.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

constexpr const char* BackdropName = "__BlurBackground__";

}  // namespace

std::shared_ptr<DualBlurRendererFeature> UIBlurBackground::GetFeature() {
  return RendererList::Current().Find<DualBlurRendererFeature>();
}

void UIBlurBackground::Awake() {
  _feature = GetFeature();
  if (const Ref<Node> existing = GetNode().Find(BackdropName)) {
    // A backdrop that is already there keeps its placement and its order among the siblings.
    _blurImage = existing->GetOrAddComponent<Image>();
    return;
  }
  const Ref<Node> backdrop = Node::Create(BackdropName, GetNode());
  backdrop->SetAsFirstSibling();
  backdrop->SetPlacement(Placement::Fill());
  _blurImage = backdrop->AddComponent<Image>();
  _blurImage->SetTakesTouches(false);
}

void UIBlurBackground::OnEnable() {
  // Must come before TakeTexture, which sizes the chain by the number of iterations.
  if (overrideBlurSettings) ApplyBlurSettings();
  if (autoRequest) RequestBlur();
  TakeTexture();
  // Read before Show, which overwrites blurIntensity with 0 when fading in.
  const float target = blurIntensity;
  const bool fadesIn = enableFadeIn && fadeInDuration > 0;
  Show(fadesIn ? 0 : target);
  if (fadesIn) SetIntensity(target, fadeInDuration);
}

void UIBlurBackground::OnDisable() {
  RestoreBlurSettings();
  ReleaseBlur();
  _fade.Stop();
}

void UIBlurBackground::LateUpdate() {
  TakeTexture();
  Show(blurIntensity);
}

void UIBlurBackground::TakeTexture() {
  // The pass runs only after this frame is batched, and the backdrop must not be white until then.
  if (_feature && _feature->HasAnyEffect()) _feature->GetPass().OnCameraSetup(Screen::Get().Viewport().Size());
  const auto texture = Renderer::Get().Globals.GetTexture(DualBlurRendererFeature::BlurredScreenTexture);
  if (texture && _blurImage && texture != _blurImage->GetTexture()) _blurImage->SetTexture(texture);
}

void UIBlurBackground::Show(float intensity) {
  blurIntensity = intensity;
  if (_blurImage) _blurImage->SetAlpha(intensity);
}

void UIBlurBackground::SetIntensity(float intensity, float duration) {
  // A running fade would go on writing blurIntensity against the new value.
  _fade.Stop();
  if (duration <= 0) return Show(Clamp01(intensity));
  _fade = StartRoutine(Fade(Clamp01(intensity), duration));
}

Routine UIBlurBackground::Fade(float target, float duration) {
  const float start = blurIntensity;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    Show(Lerp(start, target, elapsed / duration));
    co_await NextFrame();
  }
  // The last step can overshoot, say 0.21 of 0.2 seconds, so the end value is set exactly.
  Show(target);
}

void UIBlurBackground::RefreshBlur() {
  if (_feature) _feature->ForceRefresh();
}

void UIBlurBackground::RequestBlur() {
  // The flag is set only when there is a feature, which is why ReleaseBlur can use it without a
  // check.
  if (_feature && !std::exchange(_hasRequested, true)) _feature->RequestBlur();
}

void UIBlurBackground::ReleaseBlur() {
  if (std::exchange(_hasRequested, false)) _feature->ReleaseBlur();
}

void UIBlurBackground::ApplyBlurSettings() {
  if (!_feature) return;
  // Saved at the first call only; a second would otherwise store the override as the original.
  if (!std::exchange(_hasOverridden, true)) {
    _originalIterations = _feature->settings.iterations;
    _originalBlurOffset = _feature->settings.blurOffset;
  }
  _feature->settings.iterations = blurIterations;
  _feature->settings.blurOffset = blurOffset;
  _feature->ForceRefresh();
}

void UIBlurBackground::RestoreBlurSettings() {
  if (!std::exchange(_hasOverridden, false)) return;
  _feature->settings.iterations = _originalIterations;
  _feature->settings.blurOffset = _originalBlurOffset;
}

}  // namespace sprout
