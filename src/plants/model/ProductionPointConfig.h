#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

enum class ProductionMode { Green, Blue, Red };
ENUM_NAMES(ProductionMode, Green, Blue, Red)

// What a protocol makes of a yield: `k` by itself, and `s` for each repeat.
struct ModeCoefficients {
  float k = 0;
  float s = 0;

  FIELDS(ModeCoefficients, k, s)
};

// How many research points a plant yields.
class ProductionPointConfig : public Asset {
 public:
  // The base rate of all production.
  float T() const { return _globalCoefficient; }
  ModeCoefficients Natural() const { return _greenMode; }
  ModeCoefficients blue() const { return _blueMode; }
  ModeCoefficients Extreme() const { return _redMode; }
  ModeCoefficients GetCoefficientsByMode(ProductionMode mode) const;
  // 1, with a warning, for a stage that has none.
  float GetStageWeight(int stageIndex) const;
  // The share that is kept of the day's n-th production.
  float CalculateDecayMultiplier(int productionsToday) const;

 private:
  float _globalCoefficient = 2;
  std::vector<float> _stageWeights{1, 2, 3};
  ModeCoefficients _greenMode{1, 0.25f};
  ModeCoefficients _blueMode{0.7f, 0.15f};
  ModeCoefficients _redMode{0, 0};
  // About 75 runs.
  int _decayStartThreshold = 225;
  float _decayFloor = 0.2f;
  float _decayTau = 87;

  FIELDS(ProductionPointConfig, _globalCoefficient, _stageWeights, _greenMode, _blueMode, _redMode,
         _decayStartThreshold, _decayFloor, _decayTau)
};

}  // namespace sprout
