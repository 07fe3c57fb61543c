/*
 * Moves values smoothly over time and makes repeatable noise. The SmoothDamp and MoveTowards
 * overloads only choose a type for the templates Damp and StepTowards, and Damp in turn uses
 * MoveTowards to limit its speed. GradientNoise blends four tilted planes, one for each corner of
 * the cell around the point. Nothing is kept between calls except the velocity that the caller of
 * SmoothDamp holds.
 */
#include "engine/motion/Smoothing.h"

#include <array>

namespace sprout {
namespace {

constexpr float ShortestSmoothTime = 0.0001f;

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float seconds, float maxSpeed) {
  if (seconds <= 0) return current;
  // Keeps the division below finite, and keeps an infinite maxSpeed times zero from giving NaN.
  smoothTime = std::max(smoothTime, ShortestSmoothTime);
  // Speed is limited by chasing a nearer goal: at 10 units a second and a smooth time of 0.5, it
  // lies at most 5 units away.
  const T goal = MoveTowards(current, target, maxSpeed * smoothTime);
  const T offset = current - goal;
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * seconds);
  const T drift = (velocity + offset * stiffness) * seconds;
  // This is the spring's exact solution, not an approximate step, so long frames stay stable. From
  // 0 to 1 at rest, with smoothTime and seconds both 1, drift is -2, decay 0.135 and next about
  // 0.59.
  const T next = goal + (offset + drift) * decay;
  // A positive product means that the step went beyond the target, so it lands there and drops its
  // speed.
  if (glm::dot(target - current, next - target) > 0) {
    velocity = T(0);
    return target;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return next;
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The test for zero matters when maxStep is negative, since equal points would then divide by
  // zero.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

// The height at `offset` from a lattice point, of a plane through that point whose tilt is fixed by hashing it.
float LatticePlane(uint32_t column, uint32_t row, Vec2 offset) {
  constexpr float Root2 = std::numbers::sqrt2_v<float>;
  constexpr std::array<Vec2, 8> Tilts = {
      {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {Root2, 0}, {-Root2, 0}, {0, Root2}, {0, -Root2}}};
  uint32_t hash = column * 0x9E3779B1u ^ row * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  // The top three bits of the hash give an index from 0 to 7.
  return glm::dot(Tilts[hash >> 29], offset);
}

// Slope and curvature are both zero at 0 and 1, so neighbouring cells join without a visible seam.
float Fade(float fraction) {
  return fraction * fraction * fraction * (fraction * (fraction * 6 - 15) + 10);
}

// Wraps before the cast, because converting a negative float to unsigned is undefined.
uint32_t LatticeIndex(float whole) {
  constexpr float Period = 65536;
  return uint32_t(Repeat(whole, Period));
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, seconds, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, seconds, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, seconds, maxSpeed);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

float GradientNoise(float x, float y) {
  // Neither infinity nor NaN lies in a cell, so they get the middle value.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const Vec2 cell(std::floor(x), std::floor(y));
  const Vec2 within = Vec2(x, y) - cell;
  const auto plane = [&](Vec2 corner) {
    return LatticePlane(LatticeIndex(cell.x + corner.x), LatticeIndex(cell.y + corner.y), within - corner);
  };
  const float lower = LerpUnclamped(plane({0, 0}), plane({1, 0}), Fade(within.x));
  const float upper = LerpUnclamped(plane({0, 1}), plane({1, 1}), Fade(within.x));
  return Clamp01(0.5f + 0.5f * LerpUnclamped(lower, upper, Fade(within.y)));
}

}  // namespace sprout
