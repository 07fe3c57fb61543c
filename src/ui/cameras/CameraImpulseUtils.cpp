/*
 * Turns a request for a shake into settings on one of two impulse sources and then fires it. The
 * sampled kind uses the normal source; the uniform and explosion kinds share FireLegacy and differ
 * in how they fade with distance.
 */
#include "ui/cameras/CameraImpulseUtils.h"

#include "engine/motion/Direction.h"
#include "ui/cameras/CameraGroup.h"

namespace sprout {

void CameraImpulseUtils::OnCreateMge() {
  // The camera group must already hold a base camera with both children when this runs.
  const Node& camera = CameraGroup::GetCamera(CameraType::Base)->GetNode();
  _legacySource = camera.Find("ImpulsLegacy")->GetComponent<ImpulseSource>();
  _normalSource = camera.Find("ImpulsNormal")->GetComponent<ImpulseSource>();
}

void CameraImpulseUtils::SampleImpulseCamera(float time, Vec3 vector, float scale, ImpulseType type,
                                             ImpulseShape shape) {
  ImpulseSettings& settings = _normalSource->Settings;
  settings.Duration = time;
  settings.Type = type;
  settings.Shape = shape;
  _normalSource->Fire(DirectionOf(vector) * scale);
}

void CameraImpulseUtils::UniformImpulseCamera(float time, float scale, float inTime, float outTime) {
  if (time <= 0 || scale == 0) {
    Impulses::Get().Clear();
  } else {
    FireLegacy(time, scale, inTime, outTime, DissipationMode::SoftDecay);
  }
}

void CameraImpulseUtils::ExplosionImpulseCamera(float time, float scale, float inTime, float outTime) {
  FireLegacy(time, scale, inTime, outTime, DissipationMode::ExponentialDecay);
}

void CameraImpulseUtils::FireLegacy(float time, float scale, float inTime, float outTime, DissipationMode dissipation) {
  ImpulseSettings& settings = _legacySource->Settings;
  settings.Duration = time;
  // The time given is the sustain alone: 0.5 with 0.1 in and 0.2 out makes an envelope of 0.8,
  // while Duration stays 0.5.
  settings.Envelope = {.AttackTime = inTime, .SustainTime = time, .DecayTime = outTime};
  settings.Dissipation = dissipation;
  _legacySource->FireWithForce(scale);
}

}  // namespace sprout
