/*
 * Opening scales the music and starts the opening sound after its delay; closing scales it back
 * and plays the closing sound at once.
 */
#include "game/startup/audio/CommonAudioModule.h"

#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioManagerExpend.h"

namespace sprout {
namespace {

void Play(const CommonAudioModule::AudioData& sound) {
  AudioManagerExpend::PlaySoundEffect(sound.AudioName, sound.Volume, 0, sound.IsLoop);
}

}  // namespace

void CommonAudioModule::OnOpenView(const SW_ViewData&) {
  ScaleMusic(BseVolumeScaleOffset);
  _timeHandler.Start(_openAudioData.Delay, {this, [this] { Play(_openAudioData); }});
}

void CommonAudioModule::OnCloseView() {
  ScaleMusic(1);
  // A panel closed before the delay is over must not sound its opening afterwards.
  _timeHandler.Kill();
  Play(_closeAudioData);
}

void CommonAudioModule::ScaleMusic(float factor) const {
  if (BseVolumeScaleOffset == 1 || !AudioManager::IsStarted()) return;
  AudioManager& audio = *AudioManager::Instance();
  // A MusicValue of 0.8 and a factor of 0.5 give 0.4.
  audio.SetGlobalVolume(AudioType::BGM, factor * audio.MusicValue(), BseVolumeScaleTime);
}

}  // namespace sprout
