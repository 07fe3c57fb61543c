/*
 * Trims a triangle by one half-plane after another, interpolating all vertex attributes where an
 * edge crosses a line. Each cut walks the corners of the previous result in order, so the outline
 * stays convex and keeps its direction.
 */
#include "engine/render/ConvexPolygon.h"

#include <utility>

namespace sprout {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float fraction) {
  Vertex vertex = from;
  vertex.Position = LerpUnclamped(from.Position, to.Position, fraction);
  vertex.Uv = LerpUnclamped(from.Uv, to.Uv, fraction);
  vertex.RectUv = LerpUnclamped(from.RectUv, to.RectUv, fraction);
  vertex.Color = LerpUnclamped(from.Color, to.Color, fraction);
  return vertex;
}

}  // namespace

std::array<HalfPlane, 4> HalfPlane::Around(const Rect& rect) {
  return {{{rect.Min, {1, 0}}, {rect.Min, {0, 1}}, {rect.Max, {-1, 0}}, {rect.Max, {0, -1}}}};
}

void ConvexPolygon::KeepWithin(std::span<const HalfPlane> sides) {
  for (const HalfPlane& side : sides) {
    Cut(side);
  }
}

void ConvexPolygon::Cut(const HalfPlane& side) {
  const auto depth = [&](const Vertex& vertex) { return glm::dot(vertex.Position - side.Point, side.Inward); };
  if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depth(corner) >= 0; })) return;

  const std::array<Vertex, Capacity> old = _corners;
  const size_t oldCount = std::exchange(_count, 0);
  const auto keep = [this](const Vertex& vertex) {
    // A straight cut adds at most one corner to a convex polygon, so four cuts turn 3 into at most
    // 7, which fits Capacity.
    if (_count < Capacity) _corners[_count++] = vertex;
  };
  for (size_t index = 0; index < oldCount; ++index) {
    const Vertex& from = old[index];
    const Vertex& to = old[(index + 1) % oldCount];
    const float fromDepth = depth(from);
    const float toDepth = depth(to);
    // A corner on the line is kept here, and the strict comparisons below then add no second point
    // for it. With depths of 3 and -1, the crossing lies 3 / (3 + 1) = 0.75 of the way from the
    // inner end.
    if (fromDepth >= 0) keep(from);
    // Always measured from the inner end, so that two triangles that share the edge get the very same point.
    if (fromDepth > 0 && toDepth < 0) keep(Between(from, to, fromDepth / (fromDepth - toDepth)));
    if (fromDepth < 0 && toDepth > 0) keep(Between(to, from, toDepth / (toDepth - fromDepth)));
  }
}

}  // namespace sprout
