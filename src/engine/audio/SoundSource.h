#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundVoice.h"
#include "engine/scene/Component.h"

namespace sprout {

// Plays one clip at a time, whatever the time scale. With no SoundOutput it is silent but behaves the same, and ends by
// the frames' time. Its fields may be changed while it plays; another Clip stops it, and so does being disabled.
class SoundSource : public Component {
 public:
  static constexpr float LowestPitch = 0.05f;
  static constexpr float HighestPitch = 4;

  std::shared_ptr<AudioClip> Clip;
  // Counts as 1 when above it.
  float Volume = 1;
  // A factor on the speed.
  float Pitch = 1;
  bool Loop = false;
  // How far a mono clip follows the node to the left and right of the screen's centre, from 0 to 1.
  float SpatialBlend = 0;
  bool PlayOnEnable = false;

  // From the beginning. Does nothing without a clip, or while inactive or disabled.
  void Play();
  void Pause();
  void Resume();
  void Stop();

  // False while paused.
  bool IsPlaying() const { return HasBegun() && !_paused; }
  bool IsPaused() const { return HasBegun() && _paused; }
  // Seconds into the clip; 0 when stopped.
  float Position() const { return HasBegun() ? float(_position) : 0; }
  // Does nothing when stopped.
  void Seek(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override;

  bool HasBegun() const { return _begun && _begun == Clip; }
  void Advance();
  SoundVoice::Settings CurrentSettings() const;

  std::shared_ptr<AudioClip> _begun;
  std::unique_ptr<SoundVoice> _voice;
  double _position = 0;
  // The unscaled time for which the position holds.
  double _positionTime = 0;
  bool _paused = false;

  FIELDS_DERIVED(SoundSource, Component, Clip, Volume, Pitch, Loop, SpatialBlend, PlayOnEnable)
};

}  // namespace sprout
