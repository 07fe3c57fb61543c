/*
 * Turns sound ids into clip names and has the audio manager play them. Both functions go through
 * Catalogue, so a call before the manager has started ends there and does not create one.
 */
#include "game/startup/audio/AudioManagerExpend.h"

#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"

namespace sprout::AudioManagerExpend {
namespace {

// Null while nothing can be played.
std::shared_ptr<AudioCode> Catalogue() {
  return AudioManager::IsStarted() ? AudioCode::Instance() : nullptr;
}

}  // namespace

AudioTrackHandle PlaySoundEffect(SeAudio seAudio, float volume, float inTime, bool loop) {
  if (seAudio == SeAudio::None) return {};
  const std::shared_ptr<AudioCode> catalogue = Catalogue();
  if (!catalogue) return {};
  // The catalogue's scale multiplies the caller's volume: 0.5 with a scale of 0.8 plays at 0.4.
  // Music below has no such scale.
  const float scaled = volume * catalogue->GetSeAudioVolumeScale(seAudio);
  return AudioManager::Instance()->PlaySound(catalogue->GetSeAudio(seAudio), scaled, inTime, loop);
}

void PlayBGM(BgmAudio bgmAudio, float volume, float inTime, bool isLoop) {
  if (bgmAudio == BgmAudio::None) return;
  const std::shared_ptr<AudioCode> catalogue = Catalogue();
  if (catalogue) AudioManager::Instance()->PlayBGM(catalogue->GetBgmAudio(bgmAudio), volume, inTime, isLoop);
}

}  // namespace sprout::AudioManagerExpend
