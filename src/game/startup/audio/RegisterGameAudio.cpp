/*
 * Adds the audio components to the type registry, so that they are registered by type.
 */
#include "game/startup/audio/RegisterGameAudio.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/CommonAudioModule.h"

namespace sprout {

void RegisterGameAudio(TypeRegistry& types) {
  types.Add<AudioCode, CommonAudioModule>();
}

}  // namespace sprout
