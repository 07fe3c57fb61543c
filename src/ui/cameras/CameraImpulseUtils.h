#pragma once

#include "engine/rig/Impulse.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// Jolts the camera, through the sources on the base camera's children "ImpulsLegacy" and "ImpulsNormal". They are
// sought once, at the first Instance.
class CameraImpulseUtils : public MgrBase<CameraImpulseUtils> {
 public:
  void SetDefaultImpulseVector(Vec3 vector) { _normalSource->DefaultVelocity = vector; }
  // Only the direction of `vector` counts.
  void SampleImpulseCamera(float time, Vec3 vector, float scale, ImpulseType type, ImpulseShape shape);
  // With no time or no scale it ends every impulse instead.
  void UniformImpulseCamera(float time, float scale, float inTime, float outTime);
  void ExplosionImpulseCamera(float time, float scale, float inTime, float outTime);

 protected:
  void OnCreateMge() override;

 private:
  void FireLegacy(float time, float scale, float inTime, float outTime, DissipationMode dissipation);

  Ref<ImpulseSource> _legacySource;
  Ref<ImpulseSource> _normalSource;
};

}  // namespace sprout
