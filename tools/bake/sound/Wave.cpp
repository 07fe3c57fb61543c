/*
 * Works on interleaved float samples in memory: it measures them, mixes them and cuts them to
 * length. Every time in seconds goes through one conversion that lands on a whole frame, so cuts
 * and offsets keep the channels in step. Both trims judge samples against the wave's own peak, and
 * TrimEnd and FadeOutAt share one fade for their new ends.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace sprout {
namespace {

constexpr float FaintDecibels = -54;
constexpr double LongestFade = 0.25;
constexpr double TrimFade = 0.02;

auto AudibleIn(const Wave& wave) {
  // The floor is worked out once, about 0.002 of the peak. The comparison is strict, so in pure
  // silence nothing counts as audible and the trims remove it all.
  return [floor = wave.Peak() * DecibelsToFactor(FaintDecibels)](float sample) { return std::abs(sample) > floor; };
}

void FadeEnd(Wave& wave, double seconds) {
  // Never fades more than half the samples; with none, the loop and its division are skipped.
  const size_t length = std::min(wave.SamplesIn(seconds), wave.Samples.size() / 2);
  for (size_t fromEnd = 0; fromEnd < length; ++fromEnd) {
    const float share = float(fromEnd) / float(length);
    wave.Samples[wave.Samples.size() - 1 - fromEnd] *= share * share;
  }
}

}  // namespace

size_t Wave::SamplesIn(double seconds) const {
  // Rounds to a frame before multiplying: 0.02 s is 882 frames, or 1764 samples in stereo.
  return size_t(std::llround(seconds * SampleRate) * Channels);
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : Samples)
    peak = std::max(peak, std::abs(sample));
  return peak;
}

float Wave::Loudness(double seconds) const {
  const size_t window = SamplesIn(seconds);
  const auto energyAt = [this](size_t index) { return double(Samples[index]) * Samples[index]; };
  double energy = 0;
  double greatest = 0;
  for (size_t index = 0; index < Samples.size(); ++index) {
    // Slides the window by adding the newest sample and taking off the one that leaves it. A wave
    // shorter than the window is still divided by the full window, as if silence followed.
    energy += energyAt(index) - (index >= window ? energyAt(index - window) : 0);
    greatest = std::max(greatest, energy);
  }
  return float(std::sqrt(greatest / double(window)));
}

Wave Wave::ToMono() const {
  Wave mono{.Samples = std::vector<float>(Samples.size() / size_t(Channels))};
  for (size_t index = 0; index < Samples.size(); ++index) {
    mono.Samples[index / size_t(Channels)] += Samples[index] / float(Channels);
  }
  return mono;
}

void Wave::Scale(float factor) {
  for (float& sample : Samples)
    sample *= factor;
}

void Wave::Add(const Wave& other, double atSeconds) {
  const size_t start = SamplesIn(atSeconds);
  Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
  for (size_t index = 0; index < other.Samples.size(); ++index)
    Samples[start + index] += other.Samples[index];
}

void Wave::TrimStart() {
  const auto faint = std::ranges::find_if(Samples, AudibleIn(*this)) - Samples.begin();
  // Rounds down to a whole frame: 5 faint samples in stereo remove 4.
  Samples.erase(Samples.begin(), Samples.begin() + faint / Channels * Channels);
}

void Wave::TrimEnd() {
  const auto faint = std::find_if(Samples.rbegin(), Samples.rend(), AudibleIn(*this)) - Samples.rbegin();
  Samples.resize(Samples.size() - size_t(faint / Channels * Channels));
  FadeEnd(*this, TrimFade);
}

void Wave::FadeOutAt(double seconds) {
  if (Seconds() <= seconds) return;
  Samples.resize(SamplesIn(seconds));
  FadeEnd(*this, LongestFade);
}

void Wave::FoldIntoLoop(double seconds) {
  const size_t length = SamplesIn(seconds);
  // The remainder wraps a tail longer than the loop around it several times.
  for (size_t index = length; index < Samples.size(); ++index)
    Samples[index % length] += Samples[index];
  Samples.resize(length);
}

float DecibelsToFactor(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

}  // namespace sprout
