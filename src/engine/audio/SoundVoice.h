#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/VorbisReader.h"

namespace sprout {

// One playing of one clip on the output, cut off when this goes. SoundSource is its only user.
class SoundVoice {
 public:
  struct Settings {
    float Volume = 1;
    float Pitch = 1;
    // From -1, left, to 1, right.
    float Pan = 0;
    bool Loop = false;

    bool operator==(const Settings&) const = default;
  };

  // Null when there is no output, or it has no voice to spare.
  static std::unique_ptr<SoundVoice> Start(std::shared_ptr<const AudioClip> clip, double seconds, Settings settings);

  ~SoundVoice();
  SoundVoice(const SoundVoice&) = delete;
  SoundVoice& operator=(const SoundVoice&) = delete;

  // For every frame in which it plays; it also goes on after a pause. False once all has been heard.
  bool Update(Settings settings);
  void Pause();

 private:
  // Together about a second, which is how long a frame may stall unheard.
  static constexpr int BufferCount = 6;
  static constexpr int FramesPerBuffer = 8192;

  SoundVoice(std::shared_ptr<SoundOutput> output, std::shared_ptr<const AudioClip> clip, unsigned source);
  void Apply(Settings settings);
  void Upload(unsigned buffer, std::span<const int16_t> samples) const;
  void QueueNext(unsigned buffer);
  void RefillPlayed();
  int Query(int property) const;

  std::shared_ptr<SoundOutput> _output;
  std::shared_ptr<const AudioClip> _clip;
  std::optional<VorbisReader> _stream;
  std::vector<int16_t> _decoded;
  Settings _settings;
  unsigned _source;
  std::array<unsigned, BufferCount> _buffers{};
};

}  // namespace sprout
