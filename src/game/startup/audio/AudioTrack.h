#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundSource.h"
#include "framework/loop/TimerSlot.h"
#include "game/startup/audio/IAudioSourceHandler.h"

namespace sprout {

// One pooled voice of the audio manager. It goes on to play other sounds, so callers keep an AudioTrackHandle instead.
// Times are in seconds, and 0 means at once.
class AudioTrack : public Component {
 public:
  static Ref<AudioTrack> Create(sprout::AudioType audioType, std::shared_ptr<IAudioSourceHandler> handler,
                                Ref<Node> parent);

  // Without such a clip the track stays silent and is done.
  void Play(std::string audioName, std::string audioGroup, float volumeOffset, float volume, float inTime, bool isLoop);
  void Pause(float outTime);
  void UnPause(float inTime);
  void Kill(float outTime);
  void SetVolume(float volume);
  void SetVolumeOffset(float volumeOffset, float time);
  // Ends the play and gives its clip back. Doing so again changes nothing.
  void OverReset();

  bool IsDone() const;
  // Also while the clip is loading.
  bool IsPause() const { return _isPause; }
  // Fading out after Kill.
  bool IsStopping() const { return _isStopping; }
  // Before any fade.
  float CurVolume() const { return _volume * _volumeOffset; }
  SoundSource& AudioSource() const { return *_audioSource; }
  const std::string& AudioGroup() const { return _audioGroup; }
  sprout::AudioType AudioType() const { return _audioType; }
  // Empty when idle.
  const std::string& AudioName() const { return _audioName; }
  // Changes whenever a play ends.
  int PlayNumber() const { return _playNumber; }

 private:
  struct Request {
    std::string AudioName;
    float VolumeOffset;
    float Volume;
    float InTime;
    bool IsLoop;
  };

  Task<> LoadAndBegin(Request request);
  void Begin(std::shared_ptr<AudioClip> clip, const Request& request);
  void FadeIn(float inTime);
  void FadeOut(float outTime, Callback<> onSilent);
  void ApplyOffset(float volumeOffset);
  void RefreshVolume();

  Ref<SoundSource> _audioSource;
  std::shared_ptr<IAudioSourceHandler> _audioSourceHandler;
  TimerSlot _timeHandler;
  TimerSlot _offsetTimeHandler;
  std::string _audioName;
  std::string _audioGroup;
  sprout::AudioType _audioType = sprout::AudioType::SOUND;
  float _volume = 1;
  // The channel's volume times the group's.
  float _volumeOffset = 1;
  float _lastVolumeOffset = 1;
  float _targetVolumeOffset = 1;
  int _playNumber = 0;
  bool _isPause = false;
  bool _isReady = true;
  bool _isStopping = false;
};

// One play of a track. It may be kept for any time: once that play has ended it tests false and does nothing.
class AudioTrackHandle {
 public:
  AudioTrackHandle() = default;
  explicit AudioTrackHandle(AudioTrack& track) : _track(track), _playNumber(track.PlayNumber()) {}

  explicit operator bool() const { return Track() != nullptr; }
  // Null once the play has ended. Not to be stored.
  AudioTrack* Track() const;
  bool IsDone() const { return !*this; }

  void Pause(float outTime = 0) const;
  void UnPause(float inTime = 0) const;
  void Kill(float outTime = 0) const;
  void SetVolume(float volume) const;

 private:
  Ref<AudioTrack> _track;
  int _playNumber = 0;
};

}  // namespace sprout
