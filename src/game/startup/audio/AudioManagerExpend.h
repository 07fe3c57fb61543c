#pragma once

#include "engine/core/Object.h"
#include "game/startup/audio/AudioIds.h"

namespace sprout {

class AudioTrack;

// How every screen plays its sounds. None plays nothing; `inTime` is the length of the fade-in.
namespace AudioManagerExpend {

Ref<AudioTrack> PlaySoundEffect(SeAudio seAudio, float volume = 1, float inTime = 0, bool loop = false);
void PlayBGM(BgmAudio bgmAudio, float volume = 1, float inTime = 0, bool isLoop = true);

}  // namespace AudioManagerExpend
}  // namespace sprout
