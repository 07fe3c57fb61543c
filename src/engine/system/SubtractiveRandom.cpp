/*
 * Fills a ring of 55 numbers from the seed and stirs it. Each further number is the one from 55
 * steps ago minus the one from 24 steps ago, and overwrites the older of the two.
 */
#include "engine/system/SubtractiveRandom.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace sprout {
namespace {

constexpr int Modulus = 2147483647;
constexpr int64_t SeedOffset = 161803398;
// Shares no factor with the history's length, so stepping by it fills every place.
constexpr int SeedingStride = 21;
constexpr int WarmUpRounds = 4;

int Subtract(int left, int right) {
  return left < right ? left - right + Modulus : left - right;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  // Widened to 64 bits because the lowest int has no positive counterpart in 32.
  int previous = int(std::abs(SeedOffset - std::abs(int64_t(seed))) % Modulus);
  int current = 1;
  _history.back() = previous;
  for (int index = 1; index < LongLag; ++index) {
    _history[size_t(index * SeedingStride % LongLag - 1)] = current;
    previous = std::exchange(current, Subtract(previous, current));
  }
  for (int step = 0; step < WarmUpRounds * LongLag; ++step) {
    Step();
  }
}

double SubtractiveRandom::NextDouble() {
  return double(Step()) / Modulus;
}

int SubtractiveRandom::Step() {
  int& oldest = _history[size_t(_oldest)];
  // The place 55 - 24 = 31 ahead of the oldest was written 24 steps ago.
  oldest = Subtract(oldest, _history[size_t((_oldest + LongLag - ShortLag) % LongLag)]);
  _oldest = (_oldest + 1) % LongLag;
  return oldest;
}

}  // namespace sprout
