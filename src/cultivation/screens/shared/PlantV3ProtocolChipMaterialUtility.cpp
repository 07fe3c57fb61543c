/*
 * Turns a chip's rarity into mask bits and switches on a foil material, then feeds that material
 * the numbers that move its shine. CreateRuntimeMaterial passes its copy through Configure, which
 * takes the mask from ResolveEffectMask. For motion, the caller keeps the phase: it gives the old
 * one to AdvanceFoilPhase, stores the result and hands it to ApplyFoilMotion.
 */
#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"

#include <algorithm>
#include <cmath>

namespace sprout::PlantV3ProtocolChipMaterialUtility {
namespace {

constexpr std::string_view EffectMaskProperty = "_EffectMask";
constexpr std::string_view EnableLaserProperty = "_EnableLaser";
constexpr std::string_view EnableRainbowProperty = "_EnableRainbow";
constexpr std::string_view FoilViewProperty = "_FoilView";
constexpr std::string_view FoilPoseProperty = "_FoilPose";

// The share of a turn that the phase has gone, from 0 to 1.
float TurnFraction(float phase) {
  // One and a half turns leave 0.5. trunc rounds towards zero, so a negative phase leaves a
  // negative rest, which the clamp turns into 0.
  const float turns = phase / PhaseLength;
  return std::clamp(turns - std::trunc(turns), 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Material> CreateRuntimeMaterial(const std::shared_ptr<Material>& materialTemplate,
                                                PlantV3ProtocolChipRarity rarity, bool includeSweep, bool sweepOnly) {
  if (!materialTemplate) return nullptr;
  std::shared_ptr<Material> material = materialTemplate->Copy();
  Configure(material, rarity, includeSweep, sweepOnly);
  return material;
}

void Configure(const std::shared_ptr<Material>& material, PlantV3ProtocolChipRarity rarity, bool includeSweep,
               bool sweepOnly) {
  if (!material) return;
  if (material->HasProperty(EffectMaskProperty)) {
    material->SetFloat(EffectMaskProperty, float(ResolveEffectMask(rarity, includeSweep, sweepOnly)));
  }
  if (material->HasProperty(EnableLaserProperty)) {
    // sweepOnly turns both switches off whatever the rarity, in step with the mask, which then
    // holds the sweep bit at most.
    material->SetFloat(EnableLaserProperty, rarity == PlantV3ProtocolChipRarity::Laser && !sweepOnly ? 1.0f : 0.0f);
  }
  if (material->HasProperty(EnableRainbowProperty)) {
    material->SetFloat(EnableRainbowProperty, rarity == PlantV3ProtocolChipRarity::Rainbow && !sweepOnly ? 1.0f : 0.0f);
  }
}

int ResolveEffectMask(PlantV3ProtocolChipRarity rarity, bool includeSweep, bool sweepOnly) {
  // With the sweep, Laser gives 4 + 16 + 2 = 22 and Rainbow 4 + 16 + 1 = 21. Adding equals a
  // bitwise or here because no bit is added twice.
  int mask = includeSweep ? SweepMask : 0;
  if (sweepOnly) return mask;
  switch (rarity) {
    case PlantV3ProtocolChipRarity::Laser:
      return mask + SparkleMask + HolographicMask;
    case PlantV3ProtocolChipRarity::Rainbow:
      return mask + SparkleMask + RainbowMask;
    default:
      return mask;
  }
}

void ApplyFoilMotion(const std::shared_ptr<Material>& material, float phase, float tiltAngle, float pseudoHeight,
                     float viewAmp, float sweepProgress) {
  if (!material || !material->HasProperty(FoilViewProperty)) return;
  const float tilt = std::max(tiltAngle, 0.0f);
  const float amplitude = std::max(viewAmp, 0.0f);
  // The lean circles with the phase: at a tilt of 10, phase 0 gives across 0 and down 8.2, and a
  // quarter turn later across is 10 and down about 0.
  const float across = std::sin(phase) * tilt;
  const float down = std::cos(phase) * tilt * 0.82f;
  const float turn = TurnFraction(phase);
  // The view takes sines of the angles, scaled by the amplitude; the pose below takes the same
  // angles in degrees.
  material->SetVector(FoilViewProperty, Vec4(amplitude * std::sin(across * RadiansPerDegree),
                                             amplitude * std::sin(down * RadiansPerDegree), turn, sweepProgress));
  if (material->HasProperty(FoilPoseProperty)) {
    material->SetVector(FoilPoseProperty, Vec4(across, down, std::clamp(pseudoHeight, 0.0f, 1.0f), turn));
  }
}

float AdvanceFoilPhase(float phase, float frameSeconds, float speed) {
  float next = phase + std::max(speed, 0.01f) * frameSeconds * PhaseLength;
  // From phase 6, 0.1 seconds at speed 1 reach about 6.628, which wraps to about 0.345.
  next -= std::trunc(next / PhaseLength) * PhaseLength;
  return std::clamp(next, 0.0f, PhaseLength);
}

}  // namespace sprout::PlantV3ProtocolChipMaterialUtility
