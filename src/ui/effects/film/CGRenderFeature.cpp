/*
 * Draws the old film look in one pass that Create names, orders and gives its material. Each Run
 * pushes the owner's current settings to that material before it draws, so most changes show in
 * the next frame.
 */
#include "ui/effects/film/CGRenderFeature.h"

#include "engine/core/Time.h"
#include "engine/system/Random.h"

namespace sprout {

void CGRenderFeature::Create() {
  _pass.Name = "CGRenderPass_OldFilm";
  _pass.Order = int(PassEvent::BeforePostProcessing);
  _pass.SetMaterial(settings.shader ? Material::Create(settings.shader)
                                    : MaterialOfShader("Hidden/PostProcess/OldFilm"));
}

bool CGRenderPass::IsOn() const {
  return _material && _owner.settings.enable;
}

void CGRenderPass::Run(PostContext& context) {
  const auto& settings = _owner.settings;
  // With no texture set, the material keeps the one it last had.
  if (settings.scratchTexture) _material->SetTexture("_ScratchTex", settings.scratchTexture);
  // The global intensity scales all three strengths: at 0.5 a vignette of 1.5 becomes 0.75.
  _material->SetFloat("_VignetteIntensity", settings.globalIntensity * settings.vignettePower);
  _material->SetFloat("_ScratchIntensity", settings.globalIntensity * settings.scratchDensity);
  _material->SetFloat("_SepiaIntensity", settings.globalIntensity * settings.sepiaAmount);
  // From the frame's number, so that drawing a frame or not changes nothing else.
  _material->SetFloat("_RandomValue", RandomStream(uint64_t(Time::Frame())).Range(-1.0f, 1.0f));
  // A frame of 1920 by 1080 is drawn at 960 by 540, a quarter of the pixels, and then stretched
  // back over the frame.
  const auto half = context.Temporary(context.Frame()->Size() / 2);
  context.Blit(context.Frame(), half, _material.get());
  context.Blit(half, context.Frame());
}

}  // namespace sprout
