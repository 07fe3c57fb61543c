#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"

#include "engine/core/NotBuilt.h"

namespace sprout::PlantV3ProtocolChipMaterialUtility {

std::shared_ptr<Material> CreateRuntimeMaterial(const std::shared_ptr<Material>&, PlantV3ProtocolChipRarity, bool,
                                                bool) {
  NotBuilt();
  return nullptr;
}

void ApplyFoilMotion(const std::shared_ptr<Material>&, float, float, float, float, float) {
  NotBuilt();
}

float AdvanceFoilPhase(float phase, float, float) {
  NotBuilt();
  return phase;
}

}  // namespace sprout::PlantV3ProtocolChipMaterialUtility
