#include "plants/appearance/RegisterAppearance.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/appearance/PlantNode.h"

namespace sprout {

void RegisterAppearance(TypeRegistry& types) {
  types.Add<PlantNode>();
}

}  // namespace sprout
