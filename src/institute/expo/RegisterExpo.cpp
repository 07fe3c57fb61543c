/*
 * Adds the expo's config type to the registry it is given.
 */
#include "institute/expo/RegisterExpo.h"

#include "engine/fields/TypeRegistry.h"
#include "institute/expo/StarExpoConfig.h"

namespace sprout {

void RegisterExpo(TypeRegistry& types) {
  types.Add<StarExpoConfig>();
}

}  // namespace sprout
