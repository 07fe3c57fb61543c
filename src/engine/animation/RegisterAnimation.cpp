/*
 * Adds the clip player and the particle emitter to the registry it is given.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterAnimation(TypeRegistry& types) {
  types.Add<ClipPlayer, ParticleEmitter>();
}

}  // namespace sprout
