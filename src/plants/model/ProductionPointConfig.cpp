/*
 * Looks up the coefficients and weights of production and computes how repeated production in a
 * day loses value. Modes and stages without an entry of their own fall back to a default rather
 * than fail.
 */
#include "plants/model/ProductionPointConfig.h"

#include <cmath>

#include "engine/core/Log.h"

namespace sprout {

ModeCoefficients ProductionPointConfig::GetCoefficientsByMode(ProductionMode mode) const {
  if (mode == ProductionMode::Red) return _redMode;
  return mode == ProductionMode::Blue ? _blueMode : _greenMode;
}

float ProductionPointConfig::GetStageWeight(int stageIndex) const {
  // The cast turns a negative index into a huge one, so this check covers both ends.
  if (size_t(stageIndex) < _stageWeights.size()) return _stageWeights[size_t(stageIndex)];
  Log::Warning("[ProductionPointConfig] 尝试获取无效的阶段权重索引: {}，返回默认值 1", stageIndex);
  return 1;
}

float ProductionPointConfig::CalculateDecayMultiplier(int productionsToday) const {
  if (productionsToday <= _decayStartThreshold) return 1;
  // Falls from 1 towards the floor without reaching a jump at the threshold. With the default
  // settings, production 312 is 87 past 225 and keeps 0.2 + 0.8 * exp(-1), about 0.49.
  return _decayFloor + (1 - _decayFloor) * std::exp(float(_decayStartThreshold - productionsToday) / _decayTau);
}

}  // namespace sprout
