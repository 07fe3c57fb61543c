#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace sprout {

inline constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();

// One step of `seconds` on a critically damped spring, which reaches the target in roughly `smoothTime` and never
// passes it. The caller keeps `velocity` from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = NoSpeedLimit);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds,
                float maxSpeed = NoSpeedLimit);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds,
                float maxSpeed = NoSpeedLimit);

// Straight towards the target by at most `maxStep`, landing on it when it is nearer.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// From one value to the other, level at both ends; `fraction` is clamped.
constexpr float SmoothStep(float from, float to, float fraction) {
  const float gone = Clamp01(fraction);
  return LerpUnclamped(from, to, gone * gone * (3 - 2 * gone));
}

// Smooth gradient noise from 0 to 1, with about one hill to a unit. It is 0.5 where both coordinates are whole.
float GradientNoise(float x, float y);
// The same from -1 to 1.
inline float SignedNoise(float x, float y) {
  return 2 * GradientNoise(x, y) - 1;
}

}  // namespace sprout
