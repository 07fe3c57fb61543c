#pragma once

#include <array>

namespace sprout {

// Knuth's subtractive generator, for what must come out the same whenever it is worked out again from a saved seed.
class SubtractiveRandom {
 public:
  // The seed's sign does not matter.
  explicit SubtractiveRandom(int seed);

  // From 0 up to, but not including, 1.
  double NextDouble();
  int Next(int maxExclusive) { return int(NextDouble() * maxExclusive); }

 private:
  static constexpr int LongLag = 55;
  static constexpr int ShortLag = 24;

  int Step();

  std::array<int, LongLag> _history{};
  int _oldest = 0;
};

}  // namespace sprout
