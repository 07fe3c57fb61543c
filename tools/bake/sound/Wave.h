#pragma once

#include <cstddef>
#include <vector>

namespace sprout {

// Sound in the making: interleaved samples, where 1 is full scale.
struct Wave {
  static constexpr int SampleRate = 44'100;

  int Channels = 1;
  std::vector<float> Samples;

  size_t SamplesIn(double seconds) const;
  double Seconds() const { return double(Samples.size()) / Channels / SampleRate; }
  float Peak() const;
  // The root mean square of the loudest stretch of this length, which may reach beyond the end.
  float Loudness(double seconds) const;

  Wave ToMono() const;
  void Scale(float factor);
  // Grows as needed.
  void Add(const Wave& other, double atSeconds);
  // Both cut what is too faint to hear beside the peak.
  void TrimStart();
  void TrimEnd();
  // Fades out so as to end at this length, if it is longer.
  void FadeOutAt(double seconds);
  // Makes it this long by laying all that rings on over the beginning, so that it repeats without a seam.
  void FoldIntoLoop(double seconds);
};

float DecibelsToFactor(float decibels);

}  // namespace sprout
