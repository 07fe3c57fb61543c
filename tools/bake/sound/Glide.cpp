#include "bake/sound/Glide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Random.h"

namespace sprout {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestHertz = 18'000;
// Any quicker start or end is heard as a crack.
constexpr double ShortestRamp = 0.002;
constexpr int Harmonics = 8;

// Slides evenly in pitch from each frequency to the next.
double HertzAt(const Glide& glide, double seconds) {
  const size_t last = glide.Hertz.size() - 1;
  const double place = seconds / glide.Length * double(last);
  const size_t from = std::min(size_t(place), last);
  const double ratio = glide.Hertz[std::min(from + 1, last)] / glide.Hertz[from];
  const double wobble = std::exp2(glide.Wobble / 12 * std::sin(Turn * glide.WobbleRate * seconds));
  return std::min(glide.Hertz[from] * std::pow(ratio, place - double(from)) * wobble, HighestHertz);
}

double EnvelopeAt(const Glide& glide, double seconds) {
  const double peak = std::clamp(glide.Peak * glide.Length, ShortestRamp, glide.Length - ShortestRamp);
  const double level =
      seconds < peak ? std::sin(Turn / 4 * seconds / peak) : (glide.Length - seconds) / (glide.Length - peak);
  return level * level;
}

// A sine with overtones, each weaker than the one below by `brightness`.
class Tone {
 public:
  double Next(double hertz, double brightness) {
    _phase += Turn * hertz / Wave::SampleRate;
    double sample = 0;
    for (int harmonic = 1; harmonic <= Harmonics && harmonic * hertz <= HighestHertz; ++harmonic) {
      sample += std::sin(_phase * harmonic) * std::pow(brightness, harmonic - 1) / harmonic;
    }
    return sample;
  }

 private:
  double _phase = 0;
};

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  double Next(double input, double hertz, double width) {
    const double gain = std::tan(Turn / 2 * hertz / Wave::SampleRate);
    const double band = (_band + gain * (input - _low)) / (1 + gain * (gain + 2 * width));
    _low += 2 * gain * band;
    _band = 2 * band - _band;
    return band;
  }

 private:
  double _band = 0;
  double _low = 0;
};

}  // namespace

Wave Glide::Render(uint64_t seed) const {
  RandomStream noise(seed);
  Tone tone;
  // Two in a row, since one lets a hiss through.
  BandPass filters[2];
  Wave wave;
  wave.Samples.resize(wave.SamplesIn(Length));
  for (size_t index = 0; index < wave.Samples.size(); ++index) {
    const double seconds = double(index) / Wave::SampleRate;
    const double hertz = HertzAt(*this, seconds);
    double sample = 0;
    if (IsNoise) {
      // A higher band is a wider one, and would be louder.
      sample = noise.Range(-1.0f, 1.0f) / std::sqrt(hertz);
      for (BandPass& filter : filters)
        sample = filter.Next(sample, hertz, Colour);
    } else {
      sample = tone.Next(hertz, Colour);
    }
    wave.Samples[index] = float(sample * EnvelopeAt(*this, seconds));
  }
  return wave;
}

}  // namespace sprout
