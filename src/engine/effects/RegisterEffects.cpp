/*
 * Adds the effect classes ClipPlayer and ParticleEmitter to the type registry that is passed in.
 */
#include "engine/effects/RegisterEffects.h"

#include "engine/effects/ClipPlayer.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterEffects(TypeRegistry& types) {
  types.Add<ClipPlayer, ParticleEmitter>();
}

}  // namespace sprout
