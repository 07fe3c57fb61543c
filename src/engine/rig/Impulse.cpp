/*
 * Keeps a list of running impulses and adds up how far they displace a listener. Each holds its
 * own copy of its settings and its start time, and its offset is worked out afresh from the
 * listener's distance and the time passed. Finished ones count for nothing and are erased when one
 * is added or counted.
 */
#include "engine/rig/Impulse.h"

#include <limits>

#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/motion/Smoothing.h"

namespace sprout {
namespace {

constexpr float RecoilPeak = 0.15f;
constexpr float ExplosionSwings = 3;
constexpr float RumbleSwings = 6;
constexpr float ExponentialSteepness = 5;

// `time` goes from 0 to 1.
float ShapeAt(ImpulseShape shape, float time) {
  // Also keeps a propagating impulse still until it arrives, as its time is negative before that.
  if (time <= 0 || time >= 1) return 0;
  const float turn = 2 * Pi * time;
  switch (shape) {
    case ImpulseShape::Recoil:
      // Rises in a straight line, so 0.075 gives 0.5, then eases back from the peak.
      return time < RecoilPeak ? time / RecoilPeak : SmoothStep(1, 0, InverseLerp(RecoilPeak, 1, time));
    case ImpulseShape::Bump:
      return std::sin(turn) * (1 - time);
    case ImpulseShape::Explosion:
      return std::sin(turn * ExplosionSwings) * (1 - time) * (1 - time);
    case ImpulseShape::Rumble:
      return std::sin(turn * RumbleSwings) * std::sin(Pi * time);
  }
  return 0;
}

// `distance` goes from 0 at the source to 1 where nothing is left.
float ShareLeftAt(DissipationMode mode, float distance) {
  switch (mode) {
    case DissipationMode::LinearDecay:
      return 1 - distance;
    case DissipationMode::SoftDecay:
      return SmoothStep(1, 0, distance);
    case DissipationMode::ExponentialDecay:
      // The exponential alone would still leave about 0.007 at distance 1. The second factor
      // brings it to 0.
      return std::exp(-ExponentialSteepness * distance) * (1 - distance);
  }
  return 0;
}

float DelayOver(const ImpulseSettings& settings, float distance) {
  const bool travels = settings.Type == ImpulseType::Propagating && settings.PropagationSpeed > 0;
  return travels ? distance / settings.PropagationSpeed : 0;
}

}  // namespace

float ImpulseEnvelope::Length() const {
  // With an infinite length IsOver stays false, so only Clear ends the impulse.
  return HoldForever ? std::numeric_limits<float>::infinity() : AttackTime + SustainTime + DecayTime;
}

float ImpulseEnvelope::StrengthAt(float time) const {
  // An attack time of 0 skips this branch, and with it a division by zero.
  if (time < AttackTime) {
    const float risen = InverseLerp(0, AttackTime, time);
    return AttackShape.IsEmpty() ? SmoothStep(0, 1, risen) : AttackShape.Evaluate(risen);
  }
  if (time >= Length()) return 0;
  if (HoldForever || time < AttackTime + SustainTime) return 1;
  // With no attack, 0.2 sustained and 0.7 of decay, time 0.55 is halfway down.
  const float fallen = InverseLerp(AttackTime + SustainTime, Length(), time);
  return DecayShape.IsEmpty() ? SmoothStep(1, 0, fallen) : DecayShape.Evaluate(fallen);
}

Impulses& Impulses::Get() {
  return Singletons::Get<Impulses>();
}

void Impulses::Add(const ImpulseSettings& settings, Vec2 origin, Vec2 velocity) {
  std::erase_if(_running, [](const Running& impulse) { return impulse.IsOver(); });
  _running.push_back({settings, origin, velocity, Time::Scaled()});
  // Changes only the running copy. A speed of 4 doubles the decay, and one below 1 shortens it.
  if (settings.Envelope.ScaleWithImpact)
    _running.back().Settings.Envelope.DecayTime *= std::sqrt(glm::length(velocity));
}

int Impulses::Count() {
  std::erase_if(_running, [](const Running& impulse) { return impulse.IsOver(); });
  return int(_running.size());
}

Vec2 Impulses::OffsetAt(Vec2 listener) {
  Vec2 offset{0};
  for (const Running& impulse : _running) {
    if (!impulse.IsOver()) offset += impulse.OffsetAt(listener);
  }
  return offset;
}

bool Impulses::Running::IsOver() const {
  const float length = Settings.Type == ImpulseType::Noise ? Settings.Envelope.Length() : Settings.Duration;
  // Waits until the farthest listener has felt it all: 0.2 seconds plus 4000 / 8000 makes 0.7.
  return Time::Scaled() - StartTime >= length + DelayOver(Settings, Settings.DissipationDistance);
}

Vec2 Impulses::Running::OffsetAt(Vec2 listener) const {
  const float distance = glm::length(listener - Origin);
  const float time = Time::Scaled() - StartTime - DelayOver(Settings, distance);
  const float remoteness =
      Settings.Type == ImpulseType::Uniform ? 0 : InverseLerp(0, Settings.DissipationDistance, distance);
  const Vec2 felt = Velocity * ShareLeftAt(Settings.Dissipation, remoteness);
  if (Settings.Type != ImpulseType::Noise)
    return felt * ShapeAt(Settings.Shape, InverseLerp(0, Settings.Duration, time));
  if (!Settings.Noise) return Vec2(0);
  // The noise gives the direction, so only the velocity's length counts.
  return Settings.Noise->OffsetAt(time) * Settings.Envelope.StrengthAt(time) * glm::length(felt);
}

void ImpulseSource::Fire(Vec2 velocity) {
  const float reach = Settings.Type == ImpulseType::Noise ? 1 : Reach;
  Impulses::Get().Add(Settings, GetNode().WorldPosition(), velocity * reach);
}

}  // namespace sprout
