#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace sprout {

// A sound or a tune in Ogg Vorbis. A short one is decoded once, when it is first heard; a long one stays compressed and
// is decoded as it plays.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view Extension = ".ogg";
  static constexpr float LongestDecoded = 6;

  // Throws std::runtime_error unless the bytes are mono or stereo Ogg Vorbis.
  explicit AudioClip(std::string ogg);

  // In seconds.
  float Length() const { return float(double(_frameCount) / _sampleRate); }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  // A frame is one sample for each channel.
  int64_t FrameCount() const { return _frameCount; }
  bool IsStreamed() const { return Length() > LongestDecoded; }

  std::string_view Compressed() const { return _ogg; }
  // The whole sound, with its channels interleaved.
  std::span<const int16_t> Samples() const;

 private:
  std::string _ogg;
  mutable std::vector<int16_t> _samples;
  int _channels = 0;
  int _sampleRate = 0;
  int64_t _frameCount = 0;
};

}  // namespace sprout
