#pragma once

#include <memory>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/render/Material.h"

namespace sprout {

// Configures the foil material of a protocol chip's picture by the chip's rarity, and drives its moving shine.
namespace PlantV3ProtocolChipMaterialUtility {

inline constexpr float PhaseLength = 6.2831855f;

// A new material copied from the template and configured; null for no template.
std::shared_ptr<Material> CreateRuntimeMaterial(const std::shared_ptr<Material>& materialTemplate,
                                                PlantV3ProtocolChipRarity rarity, bool includeSweep, bool sweepOnly);
// Writes the foil's view vector, and its pose where the shader has one.
void ApplyFoilMotion(const std::shared_ptr<Material>& material, float phase, float tiltDegrees, float pseudoHeight,
                     float viewAmplitude, float sweepProgress);
// The phase after that much time at that many turns a second, wrapped into one turn.
float AdvanceFoilPhase(float phase, float frameSeconds, float speed);

}  // namespace PlantV3ProtocolChipMaterialUtility

}  // namespace sprout
