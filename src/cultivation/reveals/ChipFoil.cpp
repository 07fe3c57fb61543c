/*
 * Gives an image its own runtime material and moves the shine with a routine that runs on the
 * owner component. Apply makes the copy, poses it once and starts the routine, which then advances
 * the phase and writes it to the material every frame. Release stops the routine before it takes
 * the material away.
 */
#include "cultivation/reveals/ChipFoil.h"

#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {

namespace Foil = PlantV3ProtocolChipMaterialUtility;

void ChipFoil::Apply(Component& owner, Ref<Image> image, const std::shared_ptr<Material>& materialTemplate,
                     PlantV3ProtocolChipRarity rarity, const ChipFoilSettings& settings) {
  Release();
  if (!materialTemplate || !image) return;
  _image = image;
  _material = Foil::CreateRuntimeMaterial(materialTemplate, rarity, /*includeSweep=*/false, /*sweepOnly=*/false);
  if (!_material) return;
  _image->SetMaterial(_material);
  // Posed even when Play is false, so a foil that stands still also shows the current phase.
  ApplyPose(settings);
  Start(owner, settings);
}

void ChipFoil::Start(Component& owner, const ChipFoilSettings& settings) {
  // The routine takes its own copy of the settings, so new values reach a moving foil only after a
  // Stop.
  if (settings.Play && _material && !_routine.IsRunning()) _routine = owner.StartRoutine(Move(settings));
}

void ChipFoil::Stop() {
  _routine.Stop();
  _routine = {};
}

void ChipFoil::Release() {
  Stop();
  if (_image) _image->SetMaterial(nullptr);
  _image = {};
  _material.reset();
}

Routine ChipFoil::Move(ChipFoilSettings settings) {
  while (_material) {
    _phase = Foil::AdvanceFoilPhase(_phase, Time::UnscaledDelta(), settings.Speed);
    ApplyPose(settings);
    co_await NextFrame();
  }
  _routine = {};
}

void ChipFoil::ApplyPose(const ChipFoilSettings& settings) const {
  if (!_material) return;
  Foil::ApplyFoilMotion(_material, _phase, settings.TiltAngle, settings.PseudoHeight, settings.ViewAmplitude,
                        /*sweepProgress=*/0);
}

}  // namespace sprout
