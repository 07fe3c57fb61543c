/*
 * Converts rotations between quaternions, Euler angles, matrices and text. Quaternion operands
 * pass through ToUnit before glm turns, blends or multiplies them, so a stored value need not have
 * unit length; FromUnit puts the components back in x, y, z, w order. Text goes through Vec4 and
 * keeps the numbers as written, with no normalising.
 */
#include "engine/motion/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace sprout {
namespace {

// Normalising also turns all zeros into the identity.
glm::quat ToUnit(Quaternion rotation) {
  return glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

Quaternion FromUnit(glm::quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

Vec3 EulerAnglesOf(const glm::mat3& rotation) {
  constexpr float NearlyUpright = 0.999999f;
  // Rounding can carry the sine a little past 1, where asin would give NaN.
  const float sineX = Clamp(-rotation[2][1], -1, 1);
  Vec3 radians{std::asin(sineX), 0, 0};
  // Within about 0.08 degrees of straight up or down, both arguments of each atan2 below shrink
  // towards zero, so z is reported as 0 instead.
  if (std::abs(sineX) < NearlyUpright) {
    radians.y = std::atan2(rotation[2][0], rotation[2][2]);
    radians.z = std::atan2(rotation[0][1], rotation[1][1]);
  } else {
    // The y and z axes coincide, and only their sum can be told.
    radians.y = std::atan2(-rotation[0][2], rotation[0][0]);
  }
  return radians / RadiansPerDegree;
}

Quaternion Quaternion::FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * RadiansPerDegree;
  // The rightmost factor acts first: z, then x, then y, the order that EulerAnglesOf undoes.
  return FromUnit(glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
                  glm::angleAxis(radians.z, Vec3(0, 0, 1)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float fraction) {
  return FromUnit(glm::slerp(ToUnit(from), ToUnit(to), Clamp01(fraction)));
}

Quaternion Quaternion::Blend(Quaternion from, Quaternion to, float fraction) {
  const glm::quat start = ToUnit(from);
  // A quaternion and its negative are the same rotation, and a negative dot product means that the
  // far one of the pair was given.
  const glm::quat end = glm::dot(start, ToUnit(to)) < 0 ? -ToUnit(to) : ToUnit(to);
  // A straight line cuts inside the unit sphere: halfway between quaternions with a dot product of
  // 0 the length is about 0.71.
  return FromUnit(glm::normalize(glm::lerp(start, end, Clamp01(fraction))));
}

Vec3 Quaternion::ToEuler() const {
  return EulerAnglesOf(glm::mat3_cast(ToUnit(*this)));
}

Quaternion Quaternion::operator*(Quaternion other) const {
  return FromUnit(ToUnit(*this) * ToUnit(other));
}

std::optional<Quaternion> TextForm<Quaternion>::Parse(std::string_view text) {
  const std::optional<Vec4> parts = TextForm<Vec4>::Parse(text);
  if (!parts) return std::nullopt;
  return Quaternion::FromVector(*parts);
}

std::string TextForm<Quaternion>::Format(const Quaternion& value) {
  return TextForm<Vec4>::Format({value.x, value.y, value.z, value.w});
}

}  // namespace sprout
