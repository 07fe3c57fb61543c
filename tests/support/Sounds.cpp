/*
 * Matches each unfinished sound track's name against the effect ids from 1 to SeCount; ids that
 * share a name are all listed for one track.
 */
#include "support/Sounds.h"

#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"

namespace sprout {

std::vector<SeAudio> SoundingEffects() {
  std::vector<SeAudio> effects;
  for (const Ref<AudioTrack>& track : AudioManager::Instance()->GetPlayingAudio(AudioType::SOUND)) {
    if (track->IsDone()) continue;
    for (int id = 1; id <= SeCount; ++id) {
      if (AudioCode::Instance()->GetSeAudio(SeAudio(id)) == track->AudioName()) effects.push_back(SeAudio(id));
    }
  }
  return effects;
}

}  // namespace sprout
