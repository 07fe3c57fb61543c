/*
 * Turns 64 random bits at a time into numbers, ranges and identifiers. The shared streams are
 * separate, so drawing a fork or an identifier does not shift the sequence of numbers. Seed
 * replaces all three, which makes them repeatable.
 */
#include "engine/system/Random.h"

#include <algorithm>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "engine/core/Singletons.h"

namespace sprout {
namespace {

// The significant bits of a float and of a double, so the integers drawn convert exactly.
constexpr int FloatBits = 24;
constexpr int DoubleBits = 53;

uint64_t SystemBits() {
  std::random_device device;
  return uint64_t(device()) << 32 | device();
}

// Marks the bits as a random identifier (version 4, variant 1) and spells them.
std::string GuidText(uint64_t high, uint64_t low) {
  // Last digits abcd become 4bcd. The shift below clears the top two bits of low and the top one
  // is set, so its first digit is 8, 9, a or b.
  high = (high & ~uint64_t(0xf000)) | 0x4000;
  low = low >> 2 | uint64_t(1) << 63;
  std::string text = fmt::format("{:016x}{:016x}", high, low);
  // Each place counts the hyphens already inserted: 8, 12 + 1, 16 + 2 and 20 + 3.
  for (const size_t place : {8, 13, 18, 23})
    text.insert(place, 1, '-');
  return text;
}

struct SharedStreams {
  RandomStream Numbers{SystemBits()};
  RandomStream Forks{SystemBits()};
  std::optional<RandomStream> Identifiers;
};

SharedStreams& Shared() {
  return Singletons::Get<SharedStreams>();
}

}  // namespace

float RandomStream::Value() {
  // Dividing by the largest value drawn makes both 0 and 1 possible, while Fraction never reaches
  // 1.
  return float(Bits() >> (64 - FloatBits)) / float((1 << FloatBits) - 1);
}

double RandomStream::Fraction() {
  return double(Bits() >> (64 - DoubleBits)) / double(uint64_t(1) << DoubleBits);
}

// Leaves max out and also runs downwards: 3 to 7 gives 3 to 6, and 7 to 3 gives 7 to 4. Equal ends
// return early, as a remainder by zero is undefined.
int RandomStream::Range(int min, int max) {
  if (min == max) return min;
  const int64_t width = int64_t(max) - min;
  // With 64 bits for a width of at most 32, the remainder's bias is beyond measuring.
  const auto distance = int64_t(Bits() % uint64_t(std::abs(width)));
  return int(width > 0 ? min + distance : min - distance);
}

float RandomStream::Range(float min, float max) {
  const auto value = float(min + (double(max) - min) * Value());
  // Rounding to float could otherwise land just outside the ends.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

std::string RandomStream::Guid() {
  // Drawn in its own statement, because the order in which arguments are evaluated is not fixed
  // and a seeded stream must repeat.
  const uint64_t high = Bits();
  return GuidText(high, Bits());
}

void Random::Seed(uint64_t seed) {
  RandomStream seeds(seed);
  // Braces evaluate from left to right, so the same seed gives each stream the same start.
  Shared() = {RandomStream(seeds.Bits()), RandomStream(seeds.Bits()), RandomStream(seeds.Bits())};
}

float Random::Value() {
  return Shared().Numbers.Value();
}

int Random::Range(int min, int max) {
  return Shared().Numbers.Range(min, max);
}

float Random::Range(float min, float max) {
  return Shared().Numbers.Range(min, max);
}

RandomStream Random::Fork() {
  return RandomStream(Shared().Forks.Bits());
}

std::string Random::Guid() {
  std::optional<RandomStream>& seeded = Shared().Identifiers;
  // Until Seed is called, identifiers come straight from the system's random source.
  return seeded ? seeded->Guid() : GuidText(SystemBits(), SystemBits());
}

}  // namespace sprout
