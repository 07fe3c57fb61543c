/*
 * Keeps tracks in two lists, one idle and one playing. BasePlay takes an idle track of the right
 * channel, or creates one, and moves it to the playing list; DoUpdate hands it back once it is
 * done. Pausing, stopping and volume changes reach only the playing list, and a stopped track
 * stays there until DoUpdate finds it done. The volume factors are kept in maps, so a track
 * started later gets them too.
 */
#include "game/startup/audio/BaseAudioManager.h"

#include "engine/host/Application.h"

namespace sprout {
namespace {

void SetPaused(AudioTrack& track, bool isPause, float time) {
  if (isPause) {
    track.Pause(time);
  } else {
    track.UnPause(time);
  }
}

}  // namespace

void BaseAudioManager::Init(std::shared_ptr<IAudioSourceHandler> audioSourceHandler) {
  if (IsInitialized()) throw std::logic_error("the audio manager has been started already");
  AudioSourceHandler = std::move(audioSourceHandler);
  Application::Get().PauseChanged.Add(this, &BaseAudioManager::OnApplicationPause);
}

void BaseAudioManager::DoUpdate() {
  // Nothing is taken back while the application is paused; OnApplicationPause sets this flag.
  if (!_isActiveUpdater) return;
  // Runs from the back, so that erasing an entry moves only those already looked at.
  for (size_t index = _audioPlaying.size(); index-- > 0;) {
    // A copy, not a reference: it must still hold the track after the erase below.
    const Ref<AudioTrack> track = _audioPlaying[index];
    if (!track->IsDone()) continue;
    _audioPlaying.erase(_audioPlaying.begin() + ptrdiff_t(index));
    track->OverReset();
    // With 19 idle tracks this one is kept as the twentieth; with 20 its node is destroyed.
    if (_audioFree.size() < _MAX_TRACK) {
      _audioFree.push_back(track);
    } else {
      track->GetNode().Destroy();
    }
  }
}

void BaseAudioManager::SetGlobalVolume(AudioType audioType, float volume, float time) {
  _globalAudioVolumeOffset[audioType] = Clamp01(volume);
  for (const Ref<AudioTrack>& track : GetPlayingAudio(audioType)) {
    // The group's factor is multiplied in again, so changing the channel does not undo
    // SetGroupVolume.
    track->SetVolumeOffset(GetVolumeOffset(audioType, track->AudioGroup()), time);
  }
}

void BaseAudioManager::SetGroupVolume(const std::string& audioGroup, float volume, float time) {
  if (audioGroup.empty()) return;
  _groupVolumeOffset[audioGroup] = Clamp01(volume);
  for (const Ref<AudioTrack>& track : _audioPlaying) {
    if (track->AudioGroup() != audioGroup) continue;
    track->SetVolumeOffset(GetVolumeOffset(track->AudioType(), audioGroup), time);
  }
}

// The product of both factors: a channel at 0.5 and a group at 0.4 give 0.2. One that was never
// set is entered as 1, which is why this cannot be const.
float BaseAudioManager::GetVolumeOffset(AudioType audioType, const std::string& audioGroup) {
  const float channel = _globalAudioVolumeOffset.try_emplace(audioType, 1.0f).first->second;
  if (audioGroup.empty()) return channel;
  return channel * _groupVolumeOffset.try_emplace(audioGroup, 1.0f).first->second;
}

void BaseAudioManager::PausePlayers(AudioType audioType, bool isPause, float outTime) {
  for (const Ref<AudioTrack>& track : GetPlayingAudio(audioType)) {
    SetPaused(*track, isPause, outTime);
  }
}

void BaseAudioManager::PausePlayers(std::string_view audioGroup, bool isPause, float outTime) {
  for (const Ref<AudioTrack>& track : _audioPlaying) {
    if (audioGroup.empty() || track->AudioGroup() == audioGroup) SetPaused(*track, isPause, outTime);
  }
}

void BaseAudioManager::StopPlayers(std::string_view audioName, float outTime) {
  for (const Ref<AudioTrack>& track : _audioPlaying) {
    // Every playing track of that name is stopped, not just the first.
    if (track->AudioName() == audioName) track->Kill(outTime);
  }
}

void BaseAudioManager::StopPlayers(AudioType audioType, float outTime) {
  for (const Ref<AudioTrack>& track : GetPlayingAudio(audioType)) {
    track->Kill(outTime);
  }
}

void BaseAudioManager::StopAllPlayer(float outTime) {
  for (const Ref<AudioTrack>& track : _audioPlaying) {
    track->Kill(outTime);
  }
}

std::vector<Ref<AudioTrack>> BaseAudioManager::GetPlayingAudio(AudioType audioType) const {
  std::vector<Ref<AudioTrack>> tracks;
  for (const Ref<AudioTrack>& track : _audioPlaying) {
    if (track->AudioType() == audioType) tracks.push_back(track);
  }
  return tracks;
}

Ref<AudioTrack> BaseAudioManager::BasePlay(std::string_view audioName, float volume, float spatialBlend, float inTime,
                                           AudioType audioType, const std::string& audioGroup, bool isLoop) {
  if (audioName.empty() || !IsInitialized()) return {};
  const Ref<AudioTrack> track = TakeTrack(audioType);
  track->AudioSource().SpatialBlend = spatialBlend;
  // The offset goes in apart from the track's own volume, so SetVolumeOffset can later replace it
  // alone.
  track->Play(std::string(audioName), audioGroup, GetVolumeOffset(audioType, audioGroup), volume, inTime, isLoop);
  _audioPlaying.push_back(track);
  if (audioType != AudioType::BGM) ++_effectsStarted;
  return track;
}

Ref<AudioTrack> BaseAudioManager::TakeTrack(AudioType audioType) {
  // The channel must match, because a track is created for one channel and is not given another
  // here.
  const auto idle = std::ranges::find(_audioFree, audioType, &AudioTrack::AudioType);
  if (idle == _audioFree.end()) return AudioTrack::Create(audioType, AudioSourceHandler, GetNode());
  // Copied out first, since the erase makes the iterator invalid.
  const Ref<AudioTrack> track = *idle;
  _audioFree.erase(idle);
  return track;
}

void BaseAudioManager::AddIdleTracks(AudioType audioType, int count) {
  for (int index = 0; index < count; ++index) {
    _audioFree.push_back(AudioTrack::Create(audioType, AudioSourceHandler, GetNode()));
  }
}

// Only two entries change places; the others keep their order. The track must be in the playing
// list, because the result of the search is dereferenced.
void BaseAudioManager::SwapToFront(Ref<AudioTrack> track) {
  std::iter_swap(_audioPlaying.begin(), std::ranges::find(_audioPlaying, track));
}

}  // namespace sprout
