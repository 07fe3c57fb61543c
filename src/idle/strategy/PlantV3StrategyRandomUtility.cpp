/*
 * Folds a seed, a salt and an extra number into one non-negative int by repeated multiply-and-add,
 * then uses it as an index or as the seed of a random stream. For seed 2, salt "A" (65) and extra
 * 3, the hash goes 2 * 31 + 65 = 127, then 127 * 31 + 3 = 3940.
 */
#include "idle/strategy/PlantV3StrategyRandomUtility.h"

#include <climits>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "engine/core/Utf.h"

namespace sprout::PlantV3StrategyRandomUtility {
namespace {

constexpr int32_t HashFactor = 31;

}  // namespace

int CombineSeed(int baseSeed, std::string_view salt, int extra) {
  const std::u16string units = ToUtf16(salt.empty() ? DefaultSalt : salt);
  // Seeds 0 and 1 therefore give the same result for the same salt and extra.
  int32_t hash = baseSeed == 0 ? 1 : baseSeed;
  for (const char16_t unit : units) {
    hash = WrappingAdd(WrappingMultiply(hash, HashFactor), int32_t(unit));
  }
  int32_t mixed = WrappingAdd(WrappingMultiply(hash, HashFactor), extra);
  // INT_MIN has no positive counterpart in an int, so negating it below would overflow.
  if (mixed == INT_MIN) mixed = INT_MAX;
  return mixed < 0 ? -mixed : mixed;
}

int ResolveStableIndex(int baseSeed, std::string_view salt, int modulo) {
  if (modulo < 1) return 0;
  return CombineSeed(baseSeed, salt, 0) % modulo;
}

RandomStream CreateRandom(int baseSeed, std::string_view salt, int extra) {
  return RandomStream(uint64_t(CombineSeed(baseSeed, salt, extra)));
}

}  // namespace sprout::PlantV3StrategyRandomUtility
