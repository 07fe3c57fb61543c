#pragma once

#include <cstdint>
#include <string>

namespace sprout {

// A stream of random numbers that is the same on every machine for the same seed; neighbouring seeds give unrelated
// streams. A copy goes on from the same place. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(Mix(seed)) {}

  uint64_t Bits() { return Mix(_state += Step); }
  // From 0 to 1, both included.
  float Value();
  // From 0 up to, but not including, 1.
  double Fraction();
  // From `min` up to, but not including, `max`; `min` when they are equal. With `max` the lower, it is still excluded.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  // 128 bits, as in "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
  std::string Guid();

 private:
  // SplitMix64.
  static constexpr uint64_t Step = 0x9e3779b97f4a7c15;
  static constexpr uint64_t Mix(uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  uint64_t _state;
};

// The stream that the whole game shares. Unless it is seeded, it differs from run to run.
namespace Random {

void Seed(uint64_t seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
// A stream of its own for something whose draws must not disturb the game's, such as particles.
RandomStream Fork();
// Takes no number from the shared stream. Unless that was seeded, the bits come from the operating system.
std::string Guid();

}  // namespace Random

}  // namespace sprout
