#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sprout {

// glm leaves these uninitialised: always give a member or a local a value, if only {}.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

// Red, green and blue in sRGB and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB.
  static constexpr Color FromHex(uint32_t rgb) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  bool operator==(const Color&) const = default;
};

// An upright rectangle, y up.
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  // The point at a fraction of the way from Min to Max.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  Rect Including(Vec2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
  bool operator==(const Rect&) const = default;
};

// Distances inward from the four sides of a rectangle.
struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Insets&) const = default;
};

// Unlike std::clamp, defined when low > high.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float fraction) {
  return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(T from, T to, float fraction) {
  return LerpUnclamped(from, to, Clamp01(fraction));
}

// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Equal but for rounding.
inline bool Approximately(float left, float right) {
  const float larger = std::max(std::abs(left), std::abs(right));
  return std::abs(left - right) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

// The value wrapped into [0, length).
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

// Each from 0 to 1; the hue goes round, from red through green and blue.
inline Color ColorFromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sixths) {
    const float turn = Repeat(sixths + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(turn, 4 - turn)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

inline float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

}  // namespace sprout
