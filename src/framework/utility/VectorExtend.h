#pragma once

#include "engine/core/Math.h"

// Small operations on vectors of two or three floats or integers.
namespace sprout::VectorExtend {

template <glm::length_t Length, class T>
glm::vec<Length, T> ABS(glm::vec<Length, T> vector) {
  return glm::abs(vector);
}

inline Vec3 SetX(Vec3 vector, float value) {
  return {value, vector.y, vector.z};
}

inline Vec3 SetY(Vec3 vector, float value) {
  return {vector.x, value, vector.z};
}

inline Vec3 SetZ(Vec3 vector, float value) {
  return {vector.x, vector.y, value};
}

// From the ground plane, whose y is Z, and back to it.
inline Vec3 ToVector3(Vec2 vector, float height = 0) {
  return {vector.x, height, vector.y};
}

inline Vec2 ToVector2(Vec3 vector) {
  return {vector.x, vector.z};
}

// From the origin.
template <glm::length_t Length, class T>
float GetDistance(glm::vec<Length, T> vector) {
  return glm::length(glm::vec<Length, float>(vector));
}

// Where the bounds cross, `min` wins. What is not a number counts as `max`.
template <glm::length_t Length, class T>
glm::vec<Length, T> Clamp(glm::vec<Length, T> vector, glm::vec<Length, T> min, glm::vec<Length, T> max) {
  for (glm::length_t axis = 0; axis < Length; ++axis) {
    const T limited = vector[axis] < max[axis] ? vector[axis] : max[axis];
    vector[axis] = std::max(limited, min[axis]);
  }
  return vector;
}

}  // namespace sprout::VectorExtend
