/*
 * Tracks the position in a clip by unscaled frame time, so a sound moves on and ends even without
 * a voice to play it. Play, Seek and Resume start voices, and LateUpdate advances the position and
 * hands the voice the current settings.
 */
#include "engine/audio/SoundSource.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"

namespace sprout {

void SoundSource::Play() {
  Stop();
  if (!Clip || !IsActiveAndEnabled()) return;
  _begun = Clip;
  Seek(0);
}

void SoundSource::Pause() {
  // Brings the position up to now before it is frozen. This may reach the end and stop the sound,
  // hence the second check.
  if (IsPlaying()) Advance();
  if (!IsPlaying()) return;
  _paused = true;
  if (_voice) _voice->Pause();
}

void SoundSource::Resume() {
  if (!IsPaused()) return;
  _paused = false;
  // Restarts the measuring here, so the time spent paused is not added to the position.
  _positionTime = FrameLoop::Get().Unscaled();
  // A Seek during the pause drops the voice, so a new one begins at the sought position.
  if (!_voice) _voice = SoundVoice::Start(Clip, _position, CurrentSettings());
  Advance();
}

void SoundSource::Stop() {
  _begun = nullptr;
  _voice = nullptr;
  _paused = false;
}

void SoundSource::Seek(float seconds) {
  if (!HasBegun()) return;
  _position = seconds > 0 ? std::min(seconds, Clip->Length()) : 0;
  _positionTime = FrameLoop::Get().Unscaled();
  _voice = _paused ? nullptr : SoundVoice::Start(Clip, _position, CurrentSettings());
}

void SoundSource::OnEnable() {
  if (PlayOnEnable) Play();
}

void SoundSource::LateUpdate() {
  if (!HasBegun()) Stop();
  if (IsPlaying()) Advance();
}

void SoundSource::Advance() {
  const SoundVoice::Settings settings = CurrentSettings();
  const double now = FrameLoop::Get().Unscaled();
  const double length = Clip->Length();
  // At a pitch of 1.5, a frame of 0.02 seconds moves the position by 0.03. In a looping clip of 4
  // seconds, 4.5 then wraps to 0.5.
  _position += (now - std::exchange(_positionTime, now)) * settings.Pitch;
  _position = Loop ? std::fmod(_position, length) : std::min(_position, length);
  // A device keeps its own time, and must not be cut short by ours.
  const bool goesOn = _voice ? _voice->Update(settings) : _position < length;
  if (!goesOn) Stop();
}

SoundVoice::Settings SoundSource::CurrentSettings() const {
  SoundVoice::Settings settings{.Volume = Clamp01(Volume), .Loop = Loop};
  settings.Pitch = Clamp(Pitch, LowestPitch, HighestPitch);
  if (SpatialBlend > 0) {
    // An x of a quarter of the screen's width gives a side of 0.5, and with a SpatialBlend of 0.5
    // a pan of 0.25. Beyond the edge the side stays at 1.
    const float side = GetNode().WorldPosition().x / (Screen::Width / 2);
    settings.Pan = Clamp(side, -1, 1) * Clamp01(SpatialBlend);
  }
  return settings;
}

}  // namespace sprout
