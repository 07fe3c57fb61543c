#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/ui/graphics/Graphic.h"
#include "ui/tween/BasilEaseAction.h"
#include "ui/tween/BasilTween.h"
#include "ui/widgets/radar/ColorBlendUtils.h"
#include "ui/widgets/radar/RadarDimension.h"

namespace sprout {

// Draws a value for each of 3 to 10 axes as a polygon about its node's pivot, over a grid. The axes go clockwise.
// An index that names no axis is logged and changes nothing.
class RadarChartGraphic : public Graphic {
 public:
  static constexpr int MinDimensions = 3;
  static constexpr int MaxDimensions = 10;
  using Formatter = std::function<std::string(const std::string& label, float value)>;

  ~RadarChartGraphic() override { KillTweens(); }

  // For GetFormattedLabel.
  Formatter LabelFormatter;
  // A value or an axis was set, or an animation ended.
  Signal<> OnDataChanged;
  // An animation moved a value.
  Signal<> OnDataUpdating;

  int DimensionCount() const { return Clamp(_dimensionCount, MinDimensions, MaxDimensions); }
  void SetDimensionCount(int count);
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // The share of the radius at which a reference value is drawn: from a half to all of it.
  float ReferencePosition() const { return _referencePosition; }
  void SetReferencePosition(float position);

  // These two end the axes' animations first.
  void SetValue(int index, float value);
  void SetValues(std::span<const float> values);
  void SetValueAnimated(int index, float value, float duration, BasilEaseMethod ease = BasilEaseMethod::OutQuad);
  void SetValuesAnimated(std::span<const float> values, float duration,
                         BasilEaseMethod ease = BasilEaseMethod::OutQuad);
  // Jumps to its target.
  void StopAnimation(int index);
  void SetDimension(int index, std::string label, float minValue, float maxValue, float referenceValue, float value);
  void SetAllDirty() { MarkMeshDirty(); }

  float GetValue(int index);
  std::vector<float> GetAllValues();
  void GetAllValues(std::span<float> buffer);
  std::vector<RadarDimension> GetAllDimensions();
  std::string GetFormattedLabel(int index);

  // In degrees, counter-clockwise from the right.
  float AxisAngle(int index) const;
  Vec2 AxisDirection(int index) const;
  Vec2 GetVertexLocalPosition(int index, float radiusScale = 1) const;
  Vec3 GetVertexWorldPosition(int index);

 protected:
  void Awake() override { EnsureInitialized(); }
  // Enabling it again does not resume the animations.
  void OnDisable() override;
  void OnDestroy() override { KillTweens(); }
  void BuildMesh(Mesh& mesh) override;

 private:
  // A corner of a polygon, or an end of a line.
  struct Corner {
    Vec2 Position{0};
    sprout::Color Color;
  };
  using Corners = std::array<Corner, MaxDimensions>;

  void EnsureInitialized();
  bool CheckIndex(int index);
  BasilTween& TweenOf(int index);
  void ShowAnimatedValue(int index, float value, const Signal<>& event);
  void KillTweens();

  Corners Ring(float radiusScale, Color color) const;
  void AddValues(Mesh& mesh) const;
  Color CenterColor() const;
  Color ValueColor(const RadarDimension& axis) const;
  void AddFan(Mesh& mesh, Color center, const Corners& corners) const;
  void AddOutline(Mesh& mesh, const Corners& corners, float width) const;
  void AddLine(Mesh& mesh, Corner start, Corner end, float width) const;

  int _dimensionCount = RadarChartConfig().DimensionCount;
  float _radius = RadarChartConfig().Radius;
  float _startAngleOffset = RadarChartConfig().StartAngleOffset;
  float _referencePosition = RadarChartConfig().ReferencePosition;
  Color _bgColor = RadarChartConfig().BgColor;
  Color _bgBorderColor = RadarChartConfig().BgBorderColor;
  float _bgBorderWidth = RadarChartConfig().BgBorderWidth;
  bool _showGrid = RadarChartConfig().ShowGrid;
  int _gridLevels = RadarChartConfig().GridLevels;
  Color _gridColor = RadarChartConfig().GridColor;
  float _gridLineWidth = RadarChartConfig().GridLineWidth;
  bool _showAxisLines = RadarChartConfig().ShowAxisLines;
  Color _axisLineColor = RadarChartConfig().AxisLineColor;
  float _axisLineWidth = RadarChartConfig().AxisLineWidth;
  Color _dataBaseColor = RadarChartConfig().DataBaseColor;
  // By overflow ratio.
  Gradient _valueGradient = RadarChartConfig::CreateDefaultGradient();
  ColorBlendMode _colorBlendMode = RadarChartConfig().ColorBlendMode;
  float _blendIntensity = RadarChartConfig().BlendIntensity;
  Color _dataBorderColor = RadarChartConfig().DataBorderColor;
  float _dataBorderWidth = RadarChartConfig().DataBorderWidth;
  bool _enableRadialGradient = RadarChartConfig().EnableRadialGradient;
  float _radialGradientIntensity = RadarChartConfig().RadialGradientIntensity;
  bool _antiAliasing = RadarChartConfig().AntiAliasing;
  float _antiAliasingWidth = RadarChartConfig().AntiAliasingWidth;
  std::vector<RadarDimension> _dimensions;
  // Each is made when its axis is first animated, and kept.
  std::array<std::shared_ptr<BasilTween>, MaxDimensions> _valueTweens;

  FIELDS_DERIVED(RadarChartGraphic, Graphic, _dimensionCount, _radius, _startAngleOffset, _referencePosition, _bgColor,
                 _bgBorderColor, _bgBorderWidth, _showGrid, _gridLevels, _gridColor, _gridLineWidth, _showAxisLines,
                 _axisLineColor, _axisLineWidth, _dataBaseColor, _valueGradient, _colorBlendMode, _blendIntensity,
                 _dataBorderColor, _dataBorderWidth, _enableRadialGradient, _radialGradientIntensity, _antiAliasing,
                 _antiAliasingWidth, _dimensions)
};

}  // namespace sprout
