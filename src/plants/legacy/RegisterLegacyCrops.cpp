/*
 * Makes the legacy crop asset and its two components known to the type registry.
 */
#include "plants/legacy/RegisterLegacyCrops.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/legacy/CropConfig.h"
#include "plants/legacy/CropNodeEntity.h"

namespace sprout {

void RegisterLegacyCrops(TypeRegistry& types) {
  types.Add<CropConfig, CropNodeEntity, CropNodeEntityRender>();
}

}  // namespace sprout
