#pragma once

#include <string>

#include "engine/fields/Fields.h"
#include "engine/motion/Keyframes.h"
#include "ui/widgets/radar/ColorBlendUtils.h"

namespace sprout {

// One axis of a radar chart.
struct RadarDimension {
  std::string label = "维度";
  float minValue = 0;
  float maxValue = 100;
  // A value above this overflows into the chart's outer band.
  float referenceValue = 100;
  float value = 0;

  // From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const;
  // The share of the radius, given the share at which the reference lies.
  float GetNormalizedDisplayValue(float referencePosition) const;
  // From 0 at the reference to 1 at the maximum.
  float GetOverflowRatio() const;
  RadarDimension Clone() const { return *this; }

  FIELDS(RadarDimension, label, minValue, maxValue, referenceValue, value)
};

// Defaults of a radar chart and its labels.
struct RadarChartConfig {
  // From blue through green and yellow to red.
  static Gradient CreateDefaultGradient();

  int DimensionCount = 5;
  float Radius = 100;
  float StartAngleOffset = 90;
  float ReferencePosition = 0.95f;
  Color BgColor{0.2f, 0.2f, 0.2f, 0.5f};
  Color BgBorderColor{0.5f, 0.5f, 0.5f, 1};
  float BgBorderWidth = 2;
  bool ShowGrid = true;
  int GridLevels = 5;
  Color GridColor{0.4f, 0.4f, 0.4f, 0.5f};
  float GridLineWidth = 1;
  bool ShowAxisLines = true;
  Color AxisLineColor{0.4f, 0.4f, 0.4f, 0.5f};
  float AxisLineWidth = 1;
  Color DataBaseColor{0.3f, 0.6f, 1, 0.3f};
  // When empty, the default one.
  Gradient ValueGradient;
  sprout::ColorBlendMode ColorBlendMode = ColorBlendMode::Lerp;
  float BlendIntensity = 1;
  Color DataBorderColor{0.3f, 0.6f, 1, 1};
  float DataBorderWidth = 2;
  bool EnableRadialGradient = true;
  float RadialGradientIntensity = 0.5f;
  bool AntiAliasing = true;
  float AntiAliasingWidth = 1.5f;

  float LabelOffset = 20;
  float FontSize = 14;
  Color LabelColor;
  bool ShowLabels = true;
  bool ShowValues = true;
};

}  // namespace sprout
