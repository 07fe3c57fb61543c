/*
 * Hands the plant appearance types to the registry in a single call; a further type has to be
 * named in this list to be added with them.
 */
#include "plants/appearance/RegisterAppearance.h"

#include "engine/fields/TypeRegistry.h"
#include "plants/appearance/NodeSkins.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/PlantHighlightUI.h"
#include "plants/appearance/PlantNode.h"

namespace sprout {

void RegisterAppearance(TypeRegistry& types) {
  types.Add<GrowthStages, PlantAnimController, PlantHighlightUI, PlantNode, PrefabBoundaryGuide, SeedNodeSkin>();
}

}  // namespace sprout
