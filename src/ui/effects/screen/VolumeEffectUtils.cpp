/*
 * Puts a private copy of the profile's aberration pass on a camera while the component is enabled,
 * and fades its intensity. Enabling makes the copy and adds it, and disabling takes that same
 * object off again. In between, a timer writes to it through the base and target fields.
 */
#include "ui/effects/screen/VolumeEffectUtils.h"

#include "engine/render/Camera.h"
#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

void ChromaticAberration::Run(PostContext& context) {
  material->SetFloat("_Intensity", intensity);
  context.Blit(context.Frame(), context.Frame(), material.get());
}

void VolumeEffectUtils::OnEnable() {
  auto& aberration = volumeProfile.aberration;
  if (!aberration) return;
  // The layout's own is shared by every scene made from it.
  aberration = std::make_shared<ChromaticAberration>(*aberration);
  aberration->Order = int(PassEvent::PostProcessing);
  _camera = GetComponent<Camera>();
  if (!_camera) _camera = Camera::Game();
  _camera->AddPass(aberration);
}

void VolumeEffectUtils::OnDisable() {
  if (_camera && volumeProfile.aberration) _camera->RemovePass(*volumeProfile.aberration);
}

void VolumeEffectUtils::SetAberration(float intensity, float time) {
  // The old timer must stop first, or it would go on writing with the new base and target.
  _aberrationHandler.Kill();
  _aberrationTargetIntensity = intensity;
  if (!volumeProfile.aberration) return;
  // Starting from the present value keeps a fade that interrupts another from jumping.
  _aberrationBaseIntensity = volumeProfile.aberration->intensity;
  // A fade from 0.5 to 0 stays active until UpdateAberration switches it off at the end.
  volumeProfile.aberration->active = _aberrationBaseIntensity != 0 || intensity != 0;
  const auto show = [this](float progress) {
    volumeProfile.aberration->intensity = Lerp(_aberrationBaseIntensity, _aberrationTargetIntensity, progress);
  };
  _aberrationHandler.Start(time, {this, &VolumeEffectUtils::UpdateAberration}, {this, show});
}

void VolumeEffectUtils::UpdateAberration() {
  if (!volumeProfile.aberration) return;
  volumeProfile.aberration->intensity = _aberrationTargetIntensity;
  volumeProfile.aberration->active = _aberrationTargetIntensity != 0;
}

}  // namespace sprout
