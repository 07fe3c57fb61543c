#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/audio/AudioTrack.h"

namespace sprout {

// A pool of tracks, with a volume for each channel and for each named group. It plays nothing before Init. Times are in
// seconds, and an empty group is none.
class BaseAudioManager : public Component {
 public:
  // The most idle tracks that are kept.
  static constexpr size_t _MAX_TRACK = 20;

  virtual void Init(std::shared_ptr<IAudioSourceHandler> audioSourceHandler);
  // Puts the tracks that are done back into the pool.
  virtual void DoUpdate();
  bool IsInitialized() const { return AudioSourceHandler != nullptr; }

  void SetGlobalVolume(AudioType audioType, float volume, float time = 0);
  void SetGroupVolume(const std::string& audioGroup, float volume, float time = 0);
  float GetVolumeOffset(AudioType audioType, const std::string& audioGroup = {});

  void PausePlayers(AudioType audioType, bool isPause, float outTime = 0);
  // An empty group means every track.
  void PausePlayers(std::string_view audioGroup, bool isPause, float outTime = 0);
  void PauseAllPlayer(bool isPause, float outTime = 0) { PausePlayers("", isPause, outTime); }
  void StopPlayers(std::string_view audioName, float outTime = 0);
  void StopPlayers(AudioType audioType, float outTime = 0);
  void StopAllPlayer(float outTime = 0);

  std::vector<Ref<AudioTrack>> GetPlayingAudio(AudioType audioType) const;

 protected:
  // Empty for an empty name.
  Ref<AudioTrack> BasePlay(std::string_view audioName, float volume, float spatialBlend, float inTime,
                           AudioType audioType, const std::string& audioGroup, bool isLoop);
  void AddIdleTracks(AudioType audioType, int count);
  // Changes its place with the first busy track.
  void SwapToFront(Ref<AudioTrack> track);
  // How many tracks other than music have been played so far.
  unsigned EffectsStarted() const { return _effectsStarted; }

  std::shared_ptr<IAudioSourceHandler> AudioSourceHandler;

 private:
  Ref<AudioTrack> TakeTrack(AudioType audioType);
  void OnApplicationPause(bool isPaused) { _isActiveUpdater = !isPaused; }

  std::vector<Ref<AudioTrack>> _audioFree;
  std::vector<Ref<AudioTrack>> _audioPlaying;
  std::map<AudioType, float> _globalAudioVolumeOffset;
  std::map<std::string, float> _groupVolumeOffset;
  unsigned _effectsStarted = 0;
  bool _isActiveUpdater = true;
};

}  // namespace sprout
