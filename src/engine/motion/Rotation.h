#pragma once

#include "engine/core/Math.h"
#include "engine/fields/TextForm.h"

namespace sprout {

// In degrees from -180 to 180, in a node's order: about z, then x, then y.
Vec3 EulerAnglesOf(const glm::mat3& rotation);

// A rotation that can be blended and combined. All zeros counts as no rotation.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion FromEuler(Vec3 degrees);
  static Quaternion FromVector(Vec4 parts) { return {parts.x, parts.y, parts.z, parts.w}; }
  // Both go the short way and clamp `fraction`. Slerp turns at an even rate; Blend is the normalised straight line.
  static Quaternion Slerp(Quaternion from, Quaternion to, float fraction);
  static Quaternion Blend(Quaternion from, Quaternion to, float fraction);

  Vec3 ToEuler() const;
  // First `other`, then this.
  Quaternion operator*(Quaternion other) const;
  bool operator==(const Quaternion&) const = default;
};

// "x,y,z,w".
SPROUT_DECLARE_TEXT_FORM(Quaternion);

}  // namespace sprout
