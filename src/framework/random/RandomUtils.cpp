/*
 * Turns values of the shared generator into chance tests and whole numbers, with the fractional
 * draws all going through the RandomFloat that takes no arguments.
 */
#include "framework/random/RandomUtils.h"

#include <climits>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/system/Random.h"

namespace sprout::RandomUtils {

float RandomFloat() {
  return 1 - Random::Value();
}

bool HasRandom(float rota) {
  // The comparison includes equality, so a rate of 1 passes even at a draw of 1.
  return RandomFloat() <= rota;
}

int RandomInt(int min, int max) {
  return Random::Range(min, max);
}

int RandomInt(int max) {
  return Random::Range(0, max);
}

int RandomInt() {
  return Random::Range(0, INT_MAX);
}

int RandomFloat(float min, float max) {
  return SaturatingCast<int>(min + (max - min) * RandomFloat());
}

int RandomFloat(float min, float max, int maxInt) {
  if (maxInt == 0) throw std::invalid_argument("RandomFloat cannot take a remainder by 0");
  // In 64 bits the remainder of INT_MIN by -1 does not overflow.
  return int(int64_t{RandomFloat(min, max)} % maxInt);
}

}  // namespace sprout::RandomUtils
