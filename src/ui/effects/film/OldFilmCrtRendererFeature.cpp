/*
 * Keeps a base look and draws the frame with it, scaled by the global intensity.
 */
#include "ui/effects/film/OldFilmCrtRendererFeature.h"

#include "engine/render/Texture.h"

namespace sprout {

void OldFilmCrtRendererFeature::Create() {
  _pass.Name = "OldFilmCrt";
  _pass.Order = int(settings.renderPassEvent);
  SetProfile(settings.defaultProfile);
}

void OldFilmCrtRendererFeature::SetProfile(const std::shared_ptr<OldFilmCrtProfile>& profile) {
  // Copies the profile's values, so later edits to the profile need another call.
  if (profile) SetState(*profile);
}

bool OldFilmCrtRendererFeature::Pass::IsOn() const {
  return _owner.settings.material && _owner.GlobalIntensity() > Threshold;
}

void OldFilmCrtRendererFeature::Pass::Run(PostContext& context) {
  Material& material = *_owner.settings.material;
  for (const OldFilmCrtValue& value : OldFilmCrtValues) {
    // The base stays unscaled, so fades lose nothing: 0.35 at intensity 0.5 is sent as 0.175.
    material.SetFloat(value.Property, _owner._baseState.*value.Member * _owner.GlobalIntensity());
  }
  const Vec2 size = context.Frame()->Size();
  // For 1920 by 1080 this is 1/1920, 1/1080, 1920, 1080.
  material.SetVector("_Film_TexelSize", {1.0f / size, size});
  context.Blit(context.Frame(), context.Frame(), &material);
}

}  // namespace sprout
