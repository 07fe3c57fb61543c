#include "game/startup/audio/AudioManagerExpend.h"

#include "engine/core/NotBuilt.h"

namespace sprout::AudioManagerExpend {

Ref<AudioTrack> PlaySoundEffect(SeAudio, float, float, bool) {
  NotBuilt();
  return {};
}

void PlayBGM(BgmAudio, float, float, bool) {
  NotBuilt();
}

}  // namespace sprout::AudioManagerExpend
