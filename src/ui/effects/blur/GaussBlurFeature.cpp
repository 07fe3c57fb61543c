/*
 * Filters the frame in place by drawing it through a half-size temporary texture and copying it
 * back. Blur comes first, so grey works on the blurred picture, and each of them is left out when
 * its material is missing.
 */
#include "ui/effects/blur/GaussBlurFeature.h"

#include <stdexcept>

#include "engine/render/Texture.h"

namespace sprout {

void GaussBlurFeature::OnLoaded() {
  // Checked at load only; Run tests the material again because the setting can change later.
  if (setting.isGray && !setting.grayMaterial) throw std::invalid_argument("isGray needs a grayMaterial");
}

void GaussBlurFeature::Create() {
  _pass.Name = cmdName;
  _pass.Order = int(renderPassEvent);
}

bool GaussBlurPass::IsOn() const {
  return _owner.setting.enable;
}

void GaussBlurPass::Run(PostContext& context) {
  const auto& setting = _owner.setting;
  const auto half = context.Temporary(context.Frame()->Size() / 2);
  const auto apply = [&](const Material& material) {
    context.Blit(context.Frame(), half, &material);
    context.Blit(half, context.Frame());
  };
  if (setting.isBlur && setting.blurMaterial) {
    setting.blurMaterial->SetFloat("_blurOffset", setting.blurProgress);
    for (int pass = 1; pass < setting.blurPasses; ++pass) {
      apply(*setting.blurMaterial);
    }
  }
  if (setting.isGray && setting.grayMaterial) {
    // Grey follows the blur's progress too: a grayScale of 0.8 at progress 0.5 gives 0.4.
    setting.grayMaterial->SetFloat("_grayOffset", setting.grayScale * setting.blurProgress);
    setting.grayMaterial->SetColor("_overlyColor", setting.grayColor);
    apply(*setting.grayMaterial);
  }
}

}  // namespace sprout
