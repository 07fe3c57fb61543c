#pragma once

#include "engine/render/Material.h"
#include "engine/render/PostPass.h"
#include "engine/scene/Component.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

class Camera;

// Colour fringes that grow towards the edges of the picture, as through a cheap lens.
class ChromaticAberration : public Asset, public PostPass {
 public:
  bool IsOn() const override { return active && material; }
  void Run(PostContext& context) override;

  bool active = false;
  float intensity = 0;
  std::shared_ptr<Material> material;
  FIELDS(ChromaticAberration, active, intensity, material)
};

// The post-processing of a volume. An effect may be left out.
struct EffectVolumeProfile {
  std::shared_ptr<ChromaticAberration> aberration;
  FIELDS(EffectVolumeProfile, aberration)
};

// Gives the camera on its node, or else the game camera, the effects of a profile, and fades them.
class VolumeEffectUtils : public Component {
 public:
  void SetAberration(float intensity, float time);
  // Goes to the latest target at once.
  void UpdateAberration();

  EffectVolumeProfile volumeProfile;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Camera> _camera;
  TimerSlot _aberrationHandler;
  float _aberrationBaseIntensity = 0;
  float _aberrationTargetIntensity = 0;

  FIELDS_DERIVED(VolumeEffectUtils, Component, volumeProfile)
};

}  // namespace sprout
