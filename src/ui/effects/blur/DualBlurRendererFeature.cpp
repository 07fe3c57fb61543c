/*
 * Blurs by drawing the frame down a chain of ever smaller textures and back up a second chain of
 * the same sizes. The top of the second chain is published as a global texture, which backdrops
 * can show before the pass has run. The frame itself changes only when a global intensity is above
 * the threshold.
 */
#include "ui/effects/blur/DualBlurRendererFeature.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace sprout {
namespace {

constexpr int DownSamplePass = 0;
constexpr int UpSamplePass = 1;
constexpr int GradePass = 3;

}  // namespace

void DualBlurRendererFeature::Create() {
  _pass.Name = "DualBlur";
  _pass.Order = int(settings.renderPassEvent);
  if (!settings.material) settings.material = MaterialOfShader("Hidden/DualBlur");
}

bool DualBlurPass::IsOn() const {
  return _owner.settings.material && _owner.ShouldRenderThisFrame();
}

void DualBlurPass::OnCameraSetup(glm::ivec2 size) {
  // At least one level, because front() below needs an entry.
  const int levels = std::max(_owner.settings.iterations, 1);
  if (size == _cameraSize && levels == std::ssize(_downSampleRTs)) return;
  _cameraSize = size;
  DisposeRTs();
  for (int level = 0; level < levels; ++level) {
    // Four levels of a 1920x1080 camera give 960x540, 480x270, 240x135 and 120x67. The floor of 1
    // keeps a side from reaching zero.
    size = glm::max(size / 2, 1);
    _downSampleRTs.push_back(Texture::CreateTarget(size));
    _upSampleRTs.push_back(Texture::CreateTarget(size));
  }
  Renderer::Get().Globals.SetTexture(DualBlurRendererFeature::BlurredScreenTexture, _upSampleRTs.front());
  // The new textures hold no blur yet, so the next Run must not skip.
  ForceRefreshNextFrame();
}

void DualBlurPass::DisposeRTs() {
  _downSampleRTs.clear();
  _upSampleRTs.clear();
}

void DualBlurPass::Run(PostContext& context) {
  const auto& settings = _owner.settings;
  OnCameraSetup(context.Frame()->Size());
  const bool isFresh = _lastRefreshFrame == Time::Frame() && !_forceRefreshNextFrame;
  const bool maySkip = settings.updateMode == DualBlurRendererFeature::UpdateMode::OnDemand;
  // A global effect has to alter each frame it is given, so only a mere request may reuse a copy
  // already made this frame.
  if (maySkip && isFresh && !_owner.HasGlobalEffect()) return;
  _lastRefreshFrame = Time::Frame();
  _forceRefreshNextFrame = false;

  settings.material->SetFloat("_Offset", settings.blurOffset * settings.globalIntensity);
  std::shared_ptr<Texture> source = context.Frame();
  for (const auto& target : _downSampleRTs) {
    // The exchange hands over the old source and makes this target the source of the next step.
    context.Blit(std::exchange(source, target), target, settings.material.get(), DownSamplePass);
  }
  for (const auto& target : _upSampleRTs | std::views::reverse) {
    context.Blit(std::exchange(source, target), target, settings.material.get(), UpSamplePass);
  }
  // By now the source is the first upsample texture, at half size. With only a request the frame
  // stays sharp.
  if (settings.globalIntensity > RendererFeature::Threshold) context.Blit(source, context.Frame());
  if (settings.grayscaleIntensity > RendererFeature::Threshold) Grade(context);
}

void DualBlurPass::Grade(PostContext& context) const {
  const auto& settings = _owner.settings;
  Material& material = *settings.material;
  material.SetFloat("_GrayscaleIntensity", settings.grayscaleIntensity);
  material.SetColor("_TintColor", settings.tintColor);
  material.SetFloat("_Brightness", settings.brightness);
  material.SetFloat("_Contrast", settings.contrast);
  context.Blit(context.Frame(), context.Frame(), &material, GradePass);
}

}  // namespace sprout
