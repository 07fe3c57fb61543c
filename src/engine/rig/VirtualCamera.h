#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace sprout {

// How a camera trembles: layers of smooth noise, added together.
class NoiseProfile : public Asset {
 public:
  struct Layer {
    // The furthest that it reaches, in canvas units.
    Vec2 Amplitude{0};
    // Swings a second.
    float Frequency = 1;
    FIELDS(Layer, Amplitude, Frequency)
  };

  std::vector<Layer> Layers;

  Vec2 OffsetAt(float time) const;

  FIELDS(NoiseProfile, Layers)
};

// Makes the virtual camera on its node tremble.
class CameraNoise : public Component {
 public:
  std::shared_ptr<NoiseProfile> Profile;
  float AmplitudeGain = 1;
  float FrequencyGain = 1;

  // Lets that time pass, and answers the offset.
  Vec2 Advance(float seconds);

 private:
  float _time = 0;

  FIELDS_DERIVED(CameraNoise, Component, Profile, AmplitudeGain, FrequencyGain)
};

// A place to look from, and a zoom. A CameraRig takes its camera to the enabled one with the highest priority.
class VirtualCamera : public Component {
 public:
  // Of those with equal priority, the one enabled first. Empty when there is none.
  static Ref<VirtualCamera> Leading();

  int Priority = 10;
  float Zoom = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  FIELDS_DERIVED(VirtualCamera, Component, Priority, Zoom)
};

}  // namespace sprout
