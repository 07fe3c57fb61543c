/*
 * Builds the chart's mesh from back to front: background, grid, axis lines, values and border.
 * Ring and AddValues produce one corner for each axis, AddFan fills such a set from the middle,
 * and AddOutline draws its edges through AddLine. Colours are given per vertex, so they blend
 * across each triangle. The helpers trust the axis count that BuildMesh settles first.
 */
#include "engine/motion/Direction.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {
namespace {

// At the full radial intensity: how much darker a corner at the centre is, and how much fainter the centre itself.
constexpr float RadialDarkening = 0.3f;
constexpr float RadialFading = 0.5f;

}  // namespace

void RadarChartGraphic::BuildMesh(Mesh& mesh) {
  // Must come first: the helpers below are const and index the axes by _dimensionCount without
  // checking it.
  EnsureInitialized();
  AddFan(mesh, _bgColor, Ring(1, _bgColor));
  for (int level = 1; _showGrid && level <= _gridLevels; ++level) {
    // With 4 levels the rings lie at 0.25, 0.5, 0.75 and 1. With none the loop does not run, so
    // nothing is divided by zero.
    AddOutline(mesh, Ring(float(level) / float(_gridLevels), _gridColor), _gridLineWidth);
  }
  for (int index = 0; _showAxisLines && index < _dimensionCount; ++index) {
    AddLine(mesh, {Vec2(0), _axisLineColor}, {GetVertexLocalPosition(index), _axisLineColor}, _axisLineWidth);
  }
  AddValues(mesh);
  if (_bgBorderWidth > 0) AddOutline(mesh, Ring(1, _bgBorderColor), _bgBorderWidth);
}

RadarChartGraphic::Corners RadarChartGraphic::Ring(float radiusScale, Color color) const {
  Corners corners;
  for (int index = 0; index < _dimensionCount; ++index) {
    // Fills the first _dimensionCount places of the fixed array; the helpers do not read the
    // others.
    corners[index] = {GetVertexLocalPosition(index, radiusScale), color};
  }
  return corners;
}

void RadarChartGraphic::AddValues(Mesh& mesh) const {
  Corners fill;
  Corners outline;
  for (int index = 0; index < _dimensionCount; ++index) {
    const RadarDimension& axis = _dimensions[index];
    const Vec2 position = GetVertexLocalPosition(index, axis.GetNormalizedDisplayValue(_referencePosition));
    fill[index] = {position, ValueColor(axis)};
    outline[index] = {position, _dataBorderColor};
    if (const float overflow = axis.GetOverflowRatio(); overflow > 0) {
      // Beyond the reference, the outline goes halfway from its own colour to the gradient's.
      outline[index].Color = Lerp(_dataBorderColor, _valueGradient.Evaluate(overflow), 0.5f);
    }
  }
  AddFan(mesh, CenterColor(), fill);
  if (_dataBorderWidth > 0) AddOutline(mesh, outline, _dataBorderWidth);
}

Color RadarChartGraphic::CenterColor() const {
  if (!_enableRadialGradient) return _dataBaseColor;
  // At an intensity of 0.4 the centre is 60% base colour and 40% white, and keeps 0.8 of its
  // alpha.
  const Color lightened = Lerp(Color::White(), _dataBaseColor, 1 - _radialGradientIntensity);
  return lightened.WithAlpha(_dataBaseColor.a * (1 - RadialFading * _radialGradientIntensity));
}

Color RadarChartGraphic::ValueColor(const RadarDimension& axis) const {
  const float overflow = axis.GetOverflowRatio();
  // The overflow also sets the strength of the blend: at zero the corner has the plain base
  // colour, whatever the mode.
  const Color color = ColorBlendUtils::Blend(_colorBlendMode, _dataBaseColor, _valueGradient.Evaluate(overflow),
                                             overflow * _blendIntensity);
  if (!_enableRadialGradient) return color;
  const float darkest = 1 - RadialDarkening * _radialGradientIntensity;
  // At full intensity a corner in the centre keeps 0.7 of its brightness, one halfway out 0.85 and
  // one at the edge all of it. The alpha is put back so that the darkening does not fade the
  // corner too.
  return (color * Lerp(darkest, 1.0f, axis.GetNormalizedDisplayValue(_referencePosition))).WithAlpha(color.a);
}

void RadarChartGraphic::AddFan(Mesh& mesh, Color center, const Corners& corners) const {
  const int hub = mesh.AddVertex({.Color = center});
  for (int index = 0; index < _dimensionCount; ++index) {
    mesh.AddVertex({.Position = corners[index].Position, .Color = corners[index].Color});
  }
  for (int index = 0; index < _dimensionCount; ++index) {
    // Relies on the corners following the hub directly. The remainder closes the fan: with 5 axes
    // the last triangle is hub, hub + 5, hub + 1.
    mesh.AddTriangle(hub, hub + 1 + index, hub + 1 + (index + 1) % _dimensionCount);
  }
}

void RadarChartGraphic::AddOutline(Mesh& mesh, const Corners& corners, float width) const {
  for (int index = 0; index < _dimensionCount; ++index) {
    // The last corner joins the first. Each edge is a line of its own, with no joint added at the
    // corners.
    AddLine(mesh, corners[index], corners[(index + 1) % _dimensionCount], width);
  }
}

void RadarChartGraphic::AddLine(Mesh& mesh, Corner start, Corner end, float width) const {
  const Vec2 along = DirectionOf(end.Position - start.Position);
  // The line's direction turned by a quarter, for stepping sideways to its two edges.
  const Vec2 normal{-along.y, along.x};
  const auto beside = [&](const Corner& corner, float distance, float opacity) {
    return Vertex{.Position = corner.Position + normal * distance,
                  .Color = corner.Color.WithAlpha(corner.Color.a * opacity)};
  };
  const float half = width / 2;
  if (!_antiAliasing) {
    mesh.AddQuad(beside(start, -half, 1), beside(start, half, 1), beside(end, half, 1), beside(end, -half, 1));
    return;
  }

  constexpr int VerticesPerEnd = 4;
  const int first = mesh.VertexCount();
  for (const Corner& corner : {start, end}) {
    // Four vertices across each end: clear, solid, solid, clear. The fading lies outside the
    // width, so a line of width 2 with a fade of 1 has them at -2, -1, 1 and 2.
    mesh.AddVertex(beside(corner, -half - _antiAliasingWidth, 0));
    mesh.AddVertex(beside(corner, -half, 1));
    mesh.AddVertex(beside(corner, half, 1));
    mesh.AddVertex(beside(corner, half + _antiAliasingWidth, 0));
  }
  // Three bands run along the line, a fade on either side of the solid middle. A vertex's partner
  // at the other end is 4 further on: from 0, the first band is 0, 1, 5 and 0, 5, 4.
  for (int strip = first; strip < first + VerticesPerEnd - 1; ++strip) {
    mesh.AddTriangle(strip, strip + 1, strip + VerticesPerEnd + 1);
    mesh.AddTriangle(strip, strip + VerticesPerEnd + 1, strip + VerticesPerEnd);
  }
}

}  // namespace sprout
