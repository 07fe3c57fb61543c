#pragma once

#include <memory>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/flow/Routine.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// How a foil shines and moves.
struct ChipFoilSettings {
  bool Play = true;
  float Speed = 0;
  float TiltAngle = 0;
  float PseudoHeight = 0;
  float ViewAmplitude = 0;
};

// A picture's own copy of a chip's foil material, and the routine that keeps its shine moving. The phase outlives a
// release, so the shine goes on where it left off at the next opening.
class ChipFoil {
 public:
  // Releases the previous copy first. Without a template or a picture, nothing more happens.
  void Apply(Component& owner, Ref<Image> image, const std::shared_ptr<Material>& materialTemplate,
             PlantV3ProtocolChipRarity rarity, const ChipFoilSettings& settings);
  void Release();
  // Starts the shine moving, when it is to move, there is a copy and it does not move yet.
  void Start(Component& owner, const ChipFoilSettings& settings);
  void Stop();
  // Shows the shine at the current phase.
  void ApplyPose(const ChipFoilSettings& settings) const;

  bool HasMaterial() const { return bool(_material); }
  bool IsMoving() const { return _routine.IsRunning(); }
  float Phase() const { return _phase; }

 private:
  Routine Move(ChipFoilSettings settings);

  Ref<Image> _image;
  std::shared_ptr<Material> _material;
  RoutineHandle _routine;
  float _phase = 0;
};

}  // namespace sprout
