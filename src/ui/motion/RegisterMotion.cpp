/*
 * Adds the motion component types to the registry, in one call that takes the registry by
 * reference.
 */
#include "ui/motion/RegisterMotion.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/motion/BurstAnimation.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"

namespace sprout {

void RegisterMotion(TypeRegistry& types) {
  types.Add<BurstAnimation, FlyingParticleItem, ObjectShake, Tentacle2D>();
}

}  // namespace sprout
