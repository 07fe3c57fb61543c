#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "engine/rig/VirtualCamera.h"

namespace sprout {

// How an impulse reaches a camera. The first three play a shape: the same everywhere, weaker with distance, or weaker
// and later too. Noise plays a noise profile within an envelope, weaker with distance.
enum class ImpulseType { Uniform, Dissipating, Propagating, Noise };
ENUM_NAMES(ImpulseType, Uniform, Dissipating, Propagating, Noise)

// A kick that eases back; one swing each way; swings that die away; and swings that swell and die.
enum class ImpulseShape { Recoil, Bump, Explosion, Rumble };
ENUM_NAMES(ImpulseShape, Recoil, Bump, Explosion, Rumble)

// How an impulse weakens with distance.
enum class DissipationMode { LinearDecay, SoftDecay, ExponentialDecay };
ENUM_NAMES(DissipationMode, LinearDecay, SoftDecay, ExponentialDecay)

// The strength of a noise impulse over time, in seconds.
struct ImpulseEnvelope {
  // Each goes over the times from 0 to 1. An empty one is smooth.
  Curve AttackShape;
  Curve DecayShape;
  float AttackTime = 0;
  float SustainTime = 0.2f;
  float DecayTime = 0.7f;
  // A stronger impulse dies away more slowly.
  bool ScaleWithImpact = false;
  // It is sustained until the impulses are cleared.
  bool HoldForever = false;

  float Length() const;
  float StrengthAt(float time) const;

  FIELDS(ImpulseEnvelope, AttackShape, DecayShape, AttackTime, SustainTime, DecayTime, ScaleWithImpact, HoldForever)
};

// What kind of jolt a source gives.
struct ImpulseSettings {
  ImpulseType Type = ImpulseType::Uniform;
  // These two are for the types that play a shape, and the next two for noise.
  ImpulseShape Shape = ImpulseShape::Bump;
  float Duration = 0.2f;
  std::shared_ptr<NoiseProfile> Noise;
  ImpulseEnvelope Envelope;
  DissipationMode Dissipation = DissipationMode::ExponentialDecay;
  // In canvas units: where nothing of it is left, and how far it travels in a second.
  float DissipationDistance = 4000;
  float PropagationSpeed = 8000;

  FIELDS(ImpulseSettings, Type, Shape, Duration, Noise, Envelope, Dissipation, DissipationDistance, PropagationSpeed)
};

// The impulses in progress, which every CameraRig feels. They run in scaled time.
class Impulses {
 public:
  static Impulses& Get();

  void Add(const ImpulseSettings& settings, Vec2 origin, Vec2 velocity);
  void Clear() { _running.clear(); }
  int Count();
  // How far they displace a camera at that point of the world.
  Vec2 OffsetAt(Vec2 listener);

 private:
  struct Running {
    ImpulseSettings Settings;
    Vec2 Origin{0};
    Vec2 Velocity{0};
    float StartTime = 0;

    bool IsOver() const;
    Vec2 OffsetAt(Vec2 listener) const;
  };

  std::vector<Running> _running;
};

// Sends impulses from its node's place.
class ImpulseSource : public Component {
 public:
  ImpulseSettings Settings;
  Vec2 DefaultVelocity{0, -1};
  // The canvas units by which a velocity of 1 moves a camera. A noise impulse has its profile's instead.
  float Reach = 60;

  void Fire(Vec2 velocity);
  // In the default direction.
  void FireWithForce(float force) { Fire(DefaultVelocity * force); }

  FIELDS_DERIVED(ImpulseSource, Component, Settings, DefaultVelocity, Reach)
};

}  // namespace sprout
