/*
 * Plays one clip at a time on a reusable sound source, with fades. Play fetches the clip and Begin
 * starts it; Kill fades it out and then OverReset returns the clip and readies the track for
 * another play. The play number goes up at each reset, which is how a handle notices that its own
 * play is over. One timer drives the fades and another the glides of the volume offset.
 */
#include "game/startup/audio/AudioTrack.h"

namespace sprout {

Ref<AudioTrack> AudioTrack::Create(sprout::AudioType audioType, std::shared_ptr<IAudioSourceHandler> handler,
                                   Ref<Node> parent) {
  const Ref<Node> node = Node::Create(fmt::format("[{}]Audio_Track", EnumName(audioType)), parent);
  const Ref<AudioTrack> track = node->AddComponent<AudioTrack>();
  track->_audioSource = node->AddComponent<SoundSource>();
  track->_audioSourceHandler = std::move(handler);
  track->_audioType = audioType;
  return track;
}

void AudioTrack::Play(std::string audioName, std::string audioGroup, float volumeOffset, float volume, float inTime,
                      bool isLoop) {
  _audioGroup = std::move(audioGroup);
  // Paused and not ready together mean loading: IsDone stays false and UnPause is ignored until
  // the clip has arrived.
  _isPause = true;
  _isReady = false;
  LoadAndBegin({std::move(audioName), volumeOffset, volume, inTime, isLoop});
}

Task<> AudioTrack::LoadAndBegin(Request request) {
  // Remembered before the wait, because OverReset may end this play while the clip loads.
  const int playNumber = _playNumber;
  std::shared_ptr<AudioClip> clip;
  if (_audioSourceHandler->IsAsync()) {
    clip = co_await _audioSourceHandler->GetAudioClipAsync(_audioType, request.AudioName);
  } else {
    clip = _audioSourceHandler->GetAudioClip(_audioType, request.AudioName);
  }
  _isReady = true;
  if (!clip) co_return;
  const bool isStillWanted = !IsDestroyed() && playNumber == _playNumber && !_isStopping;
  if (isStillWanted) {
    Begin(std::move(clip), request);
  } else {
    // The handler has already counted this user, so the unused clip must be given back or its
    // count would never reach zero.
    _audioSourceHandler->OnAudioInvalid(_audioType, request.AudioName);
  }
}

void AudioTrack::Begin(std::shared_ptr<AudioClip> clip, const Request& request) {
  _offsetTimeHandler.Kill();
  // Keeps what follows the last separator. Without one, find_last_of returns npos, adding 1 wraps
  // to 0 and the whole name is used.
  GetNode().SetName(request.AudioName.substr(request.AudioName.find_last_of("/\\") + 1));
  _audioSource->Loop = request.IsLoop;
  _audioSource->Pitch = 1;
  _audioSource->Clip = std::move(clip);
  // Set only once a clip is in use, so OverReset returns nothing for a play that never began.
  _audioName = request.AudioName;
  _volume = request.Volume;
  _volumeOffset = request.VolumeOffset;
  _targetVolumeOffset = request.VolumeOffset;
  // Silences the source before Play, so the clip does not start at the volume left by the previous
  // one.
  FadeIn(request.InTime);
  _isPause = false;
  _audioSource->Play();
}

void AudioTrack::Pause(float outTime) {
  if (_isPause) return;
  _isPause = true;
  _isStopping = false;
  // The source itself is paused only when the fade has ended.
  FadeOut(outTime, {this, [this] { _audioSource->Pause(); }});
}

void AudioTrack::UnPause(float inTime) {
  if (!_isPause || !_isReady) return;
  _isPause = false;
  _isStopping = false;
  FadeIn(inTime);
  _audioSource->Resume();
}

void AudioTrack::Kill(float outTime) {
  _offsetTimeHandler.Kill();
  // If the clip is still loading, this flag or the new play number after OverReset keeps
  // LoadAndBegin from starting it.
  _isStopping = true;
  FadeOut(outTime, {this, &AudioTrack::OverReset});
}

void AudioTrack::FadeIn(float inTime) {
  _audioSource->Volume = 0;
  // CurVolume is read at every step, so a volume set during the fade counts. With _volume 0.8 and
  // _volumeOffset 0.5 the goal is 0.4, and a quarter of the way in the source is at 0.1.
  _timeHandler.Start(inTime, {this, [this] { _audioSource->Volume = CurVolume(); }},
                     {this, [this](float progress) { _audioSource->Volume = progress * CurVolume(); }});
}

void AudioTrack::FadeOut(float outTime, Callback<> onSilent) {
  _timeHandler.Start(outTime, std::move(onSilent),
                     {this, [this](float progress) { _audioSource->Volume = (1 - progress) * CurVolume(); }});
}

void AudioTrack::SetVolume(float volume) {
  _volume = volume;
  RefreshVolume();
}

void AudioTrack::SetVolumeOffset(float volumeOffset, float time) {
  // Starts from the offset reached so far, so a new glide can take over from an unfinished one.
  // From 1 to 0.5, progress 0.4 gives 0.8.
  _lastVolumeOffset = _volumeOffset;
  _targetVolumeOffset = volumeOffset;
  const auto step = [this](float progress) {
    ApplyOffset(_lastVolumeOffset + Clamp01(progress) * (_targetVolumeOffset - _lastVolumeOffset));
  };
  _offsetTimeHandler.Start(time, {this, [this] { ApplyOffset(_targetVolumeOffset); }}, {this, step});
}

void AudioTrack::ApplyOffset(float volumeOffset) {
  _volumeOffset = volumeOffset;
  RefreshVolume();
}

void AudioTrack::RefreshVolume() {
  // A running fade takes up the change at its next step.
  if (!_timeHandler.IsPlaying()) _audioSource->Volume = CurVolume();
}

void AudioTrack::OverReset() {
  ++_playNumber;
  _isStopping = false;
  _timeHandler.Kill();
  _offsetTimeHandler.Kill();
  _audioGroup.clear();
  _audioSource->Stop();
  _audioSource->Clip = nullptr;
  // The name is cleared right after, so a repeated reset does not return the clip twice.
  if (!_audioName.empty()) _audioSourceHandler->OnAudioInvalid(_audioType, _audioName);
  _audioName.clear();
  _audioSource->SpatialBlend = 0;
  GetNode().SetLocalPosition(Vec3(0));
}

bool AudioTrack::IsDone() const {
  // Covers an idle track and a clip that was not found. The next line covers a clip that has
  // played out; a paused one is not done.
  if (_isReady && !_audioSource->Clip) return true;
  return !_isPause && !_audioSource->IsPlaying();
}

AudioTrack* AudioTrackHandle::Track() const {
  // A handle made at play number 4 stops matching once OverReset has made it 5, even if the track
  // is already playing something else.
  const bool goesOn = _track && _track->PlayNumber() == _playNumber && !_track->IsDone();
  return goesOn ? _track.Get() : nullptr;
}

void AudioTrackHandle::Pause(float outTime) const {
  if (AudioTrack* track = Track()) track->Pause(outTime);
}

void AudioTrackHandle::UnPause(float inTime) const {
  if (AudioTrack* track = Track()) track->UnPause(inTime);
}

void AudioTrackHandle::Kill(float outTime) const {
  if (AudioTrack* track = Track()) track->Kill(outTime);
}

void AudioTrackHandle::SetVolume(float volume) const {
  if (AudioTrack* track = Track()) track->SetVolume(volume);
}

}  // namespace sprout
