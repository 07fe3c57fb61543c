#pragma once

#include "engine/core/Math.h"

namespace sprout {

// The vector at length 1, or zero for one too short to point anywhere.
template <class Vector>
Vector DirectionOf(Vector vector) {
  constexpr float Negligible = 1e-5f;
  const float length = glm::length(vector);
  return length > Negligible ? vector / length : Vector(0);
}

}  // namespace sprout
