#pragma once

#include "game/startup/audio/AudioTrack.h"
#include "ui/view/AudioIds.h"

// How every screen plays its sounds. None plays nothing, and nor does anything before the audio manager has started.
// `inTime` is the length of the fade-in.
namespace sprout::AudioManagerExpend {

AudioTrackHandle PlaySoundEffect(SeAudio seAudio, float volume = 1, float inTime = 0, bool loop = false);
void PlayBGM(BgmAudio bgmAudio, float volume = 1, float inTime = 0, bool isLoop = true);

}  // namespace sprout::AudioManagerExpend
