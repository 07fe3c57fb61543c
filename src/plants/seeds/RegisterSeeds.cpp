/*
 * Adds the crop list's cell type to the registry it is given.
 */
#include "plants/seeds/RegisterSeeds.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/seeds/GrowthItem.h"

namespace sprout {

void RegisterSeeds(TypeRegistry& types) {
  types.Add<GrowthItem>();
}

}  // namespace sprout
