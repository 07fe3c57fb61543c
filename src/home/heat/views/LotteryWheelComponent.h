#pragma once

#include <memory>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/system/Random.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// A wheel of sectors that spins to a prize's sector: a fast linear phase, then a slow one that overshoots a little
// and settles at a random point inside the sector, which then lights up. Each time the wheel is shown the prizes
// change places, so a prize (a logic sector) and a place on the wheel (a visual sector) are mapped both ways. The
// pointer sits at the top; a growing angle turns the wheel clockwise.
class LotteryWheelComponent : public Component {
 public:
  int SectorCount() const { return _sectorCount; }
  bool IsSpinning() const { return _isSpinning; }
  float DegreesPerSector() const { return _sectorCount > 0 ? 360.0f / float(_sectorCount) : 0; }
  float CurrentAngle() const { return _currentAngle; }
  // The prize under the pointer; -1 without sectors.
  int CurrentPointerLogicIndex() const;

  // Ends when the spin ends or is stopped. While a spin runs it returns at once and changes nothing.
  Task<> SpinToSector(int logicSectorIndex, Callback<> onComplete = {}, Callback<> onDecelerationStart = {});
  // Stopping ends the spin's task without its completion or highlight.
  void StopImmediate();
  // Stops, turns back to 0 and shuffles once for each showing.
  void ResetWheel();
  void SetWheelAngle(float angle);
  // -1 for none.
  void SetHighlight(int visualIndex);
  void ShuffleVisuals();
  void AlignAllSlots();
  int LogicToVisual(int logic) const;
  int VisualToLogic(int visual) const;
  void InitIdentityMapping();
  void PreviewHighlight(int) {}
  void ClearHighlightPreview() {}

  const std::shared_ptr<Material>& WheelMaterial() const { return _wheelMat; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Shuffle();
  bool HasMapping() const { return int(_logicToVisual.size()) == _sectorCount; }

  int _sectorCount = 9;
  std::vector<Ref<Node>> _sectorSlots;
  float _slotDistance = 120;
  float _startAngleOffset = 0;
  bool _rotateSlotToFaceOutward = true;
  bool _shuffleOnActivate = true;
  float _baseAngularSpeed = 1200;
  int _minFullRotations = 3;
  int _maxFullRotations = 5;
  float _decelerationDuration = 2.2f;
  float _bounceAmplitude = 4;
  float _bounceDuration = 0.4f;
  Ref<Image> _wheelImage;

  std::shared_ptr<Material> _wheelMat;
  float _currentAngle = 0;
  bool _isSpinning = false;
  Tween _spinSequence;
  std::vector<int> _logicToVisual;
  std::vector<int> _visualToLogic;
  int _lastTargetVisualIdx = -1;
  bool _hasShuffledThisActivation = false;
  // The landing point and the shuffle are only for show.
  RandomStream _chance;

  FIELDS_DERIVED(LotteryWheelComponent, Component, _sectorCount, _sectorSlots, _slotDistance, _startAngleOffset,
                 _rotateSlotToFaceOutward, _shuffleOnActivate, _baseAngularSpeed, _minFullRotations, _maxFullRotations,
                 _decelerationDuration, _bounceAmplitude, _bounceDuration, _wheelImage)
};

}  // namespace sprout
