/*
 * Places a value on the chart's radius in two straight stretches that meet at the reference.
 */
#include "ui/widgets/radar/RadarDimension.h"

namespace sprout {

float RadarDimension::NormalizedValue() const {
  return maxValue > minValue ? InverseLerp(minValue, maxValue, value) : 0;
}

float RadarDimension::GetNormalizedDisplayValue(float referencePosition) const {
  if (referenceValue <= minValue) return NormalizedValue();
  // With limits 0 and 200, a reference of 100 and a position of 0.95, a value of 50 gives 0.5 *
  // 0.95 = 0.475.
  if (value <= referenceValue) return InverseLerp(minValue, referenceValue, value) * referencePosition;
  return Lerp(referencePosition, 1.0f, GetOverflowRatio());
}

float RadarDimension::GetOverflowRatio() const {
  if (value <= referenceValue) return 0;
  // A maximum no higher than the reference leaves no band to measure, so whatever exceeds the
  // reference counts as full overflow.
  return maxValue > referenceValue ? InverseLerp(referenceValue, maxValue, value) : 1;
}

Gradient RadarChartConfig::CreateDefaultGradient() {
  return {{
      {.Time = 0, .Value = {0.3f, 0.6f, 1, 0.7f}},
      {.Time = 0.3f, .Value = {0.2f, 0.8f, 0.4f, 0.76f}},
      {.Time = 0.6f, .Value = {1, 0.8f, 0.2f, 0.82f}},
      {.Time = 1, .Value = {1, 0.3f, 0.3f, 0.9f}},
  }};
}

}  // namespace sprout
