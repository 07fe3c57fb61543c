/*
 * Makes SoundSource known to a type registry, with a loader that builds an AudioClip from the
 * bytes of an Ogg source.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/assets/AssetSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterAudio(TypeRegistry& types) {
  types.Add<SoundSource>();
  types.AddLoader(std::string(AudioClip::Extension), [](const AssetSource& source) -> std::shared_ptr<Asset> {
    return std::make_shared<AudioClip>(source.ReadBytes());
  });
}

}  // namespace sprout
