#pragma once

#include <memory>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/render/Material.h"

namespace sprout {

// Configures the foil material of a protocol chip's picture by the chip's rarity, and drives its moving shine.
namespace PlantV3ProtocolChipMaterialUtility {

inline constexpr float PhaseLength = 6.2831855f;
// The bits of the foil shader's effect mask.
inline constexpr int RainbowMask = 1;
inline constexpr int HolographicMask = 2;
inline constexpr int SweepMask = 4;
inline constexpr int SparkleMask = 16;

// A new material copied from the template and configured; null for no template. The caller owns the copy.
std::shared_ptr<Material> CreateRuntimeMaterial(const std::shared_ptr<Material>& materialTemplate,
                                                PlantV3ProtocolChipRarity rarity, bool includeSweep, bool sweepOnly);
// Sets the effect mask and the laser and rainbow switches, each only where the shader has it.
void Configure(const std::shared_ptr<Material>& material, PlantV3ProtocolChipRarity rarity, bool includeSweep,
               bool sweepOnly);
// The sweep bit when asked for, and unless sweepOnly the rarity's own: sparkles with a hologram or with a rainbow.
int ResolveEffectMask(PlantV3ProtocolChipRarity rarity, bool includeSweep, bool sweepOnly);
// Writes the foil's view vector, and its pose where the shader has one. The tilt is in degrees.
void ApplyFoilMotion(const std::shared_ptr<Material>& material, float phase, float tiltAngle, float pseudoHeight,
                     float viewAmp, float sweepProgress);
// The phase after that much time at that many turns a second, wrapped into one turn. The shine never stops: a speed
// below 0.01 counts as 0.01.
float AdvanceFoilPhase(float phase, float frameSeconds, float speed);

}  // namespace PlantV3ProtocolChipMaterialUtility

}  // namespace sprout
