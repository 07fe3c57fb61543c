/*
 * Reads the format and length of the Ogg bytes at once, but decodes them only when Samples is
 * first called, and keeps the result.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

namespace sprout {

AudioClip::AudioClip(std::string ogg) : _ogg(std::move(ogg)) {
  const VorbisReader reader(_ogg);
  _channels = reader.Channels();
  _sampleRate = reader.SampleRate();
  _frameCount = reader.FrameCount();
}

std::span<const int16_t> AudioClip::Samples() const {
  if (_samples.empty()) {
    // A stereo clip of 1,000 frames takes 2,000 values.
    _samples.resize(size_t(_frameCount * _channels));
    VorbisReader(_ogg).Read(_samples);
  }
  return _samples;
}

}  // namespace sprout
