#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/Wave.h"

namespace sprout {

// A tone, or a band of noise, that slides through some frequencies.
struct Glide {
  // Mono, at no particular level. The seed chooses the noise.
  Wave Render(uint64_t seed) const;

  bool IsNoise = false;
  std::vector<double> Hertz;
  double Length = 0;
  // The share of the length at which it is loudest.
  double Peak = 0;
  // For a tone, how strong its overtones are; for noise, how wide the band is.
  double Colour = 0;
  // In semitones, and in swings a second.
  double Wobble = 0;
  double WobbleRate = 0;
};

}  // namespace sprout
