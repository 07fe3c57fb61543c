/*
 * Builds a strip of triangles along a list of points. BuildMesh first has TracePath refill _path
 * in the node's space, then lays a row of four vertices across the line at each path point, in the
 * direction SideAt gives, and joins it to the row before. Setters mark the mesh dirty, and
 * BeforeBatching does so when the node of a world-space line has moved since the last trace.
 */
#include "engine/ui/graphics/Polyline.h"

#include <array>

namespace sprout {
namespace {

// A pixel at the usual window size.
constexpr float SoftEdge = 2;
constexpr float ShortestStep = 1e-3f;
// In half widths: how far the point of a sharp corner may reach.
constexpr float LongestMiter = 3;

Vec2 LeftOf(Vec2 from, Vec2 to) {
  // The points must differ, as a zero vector has no direction. TracePath ensures it by dropping
  // steps below ShortestStep.
  const Vec2 direction = glm::normalize(to - from);
  return {-direction.y, direction.x};
}

}  // namespace

void Polyline::SetPoints(std::span<const Vec2> points) {
  if (std::ranges::equal(points, _points)) return;
  _points.assign(points.begin(), points.end());
  MarkMeshDirty();
}

void Polyline::SetInWorldSpace(bool inWorldSpace) {
  _inWorldSpace = inWorldSpace;
  MarkMeshDirty();
}

void Polyline::SetClosed(bool closed) {
  _closed = closed;
  MarkMeshDirty();
}

void Polyline::SetWidths(float start, float end) {
  _startWidth = start;
  _endWidth = end;
  MarkMeshDirty();
}

void Polyline::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  MarkMeshDirty();
}

void Polyline::BeforeBatching() {
  if (_inWorldSpace && _tracedPose != GetNode().PoseVersion()) MarkMeshDirty();
}

float Polyline::TracePath() {
  _tracedPose = GetNode().PoseVersion();
  _path.clear();
  float length = 0;
  // A closed line visits its first point again at the end: with 3 points, index 3 wraps round to
  // 0.
  const size_t count = _points.size() + (_closed && !_points.empty());
  for (size_t index = 0; index < count; ++index) {
    Vec2 point = _points[index % _points.size()];
    if (_inWorldSpace) point = GetNode().WorldToLocal({point, GetNode().WorldPosition().z});
    const float step = _path.empty() ? 0 : glm::distance(_path.back(), point);
    if (!_path.empty() && step < ShortestStep) continue;
    length += step;
    _path.push_back(point);
  }
  return length;
}

Vec2 Polyline::SideAt(size_t index) const {
  const size_t last = _path.size() - 1;
  // At an open end both segments are the same one. On a closed line the first and last path points
  // meet, so each borrows the other's segment and the seam gets one common side.
  const size_t arriving = index > 0 ? index - 1 : (_closed ? last - 1 : 0);
  const size_t leaving = index < last ? index : (_closed ? 0 : last - 1);
  const Vec2 before = LeftOf(_path[arriving], _path[arriving + 1]);
  const Vec2 sum = before + LeftOf(_path[leaving], _path[leaving + 1]);
  const float length = glm::length(sum);
  // The sum shrinks as the corner sharpens, and 2 / length keeps the line's width through it: a
  // right angle gives 2 / 1.41 = 1.41 half widths. Where the line doubles back the sides cancel,
  // and the earlier one is used.
  return length < ShortestStep ? before : sum / length * std::min(2 / length, LongestMiter);
}

void Polyline::BuildMesh(Mesh& mesh) {
  const float length = TracePath();
  // Two path points guarantee a length above zero to divide by, and a segment for SideAt.
  if (_path.size() < 2) return;
  if (_sprite) mesh.SetTexture(_sprite->Texture);
  const Rect uv = _sprite ? _sprite->Uv : Rect{};
  const float fringe = _sprite ? 0 : SoftEdge / 2;
  constexpr int Across = 4;

  float travelled = 0;
  for (size_t index = 0; index < _path.size(); ++index) {
    if (index > 0) travelled += glm::distance(_path[index - 1], _path[index]);
    const float along = Clamp01(travelled / length);
    const float half = Lerp(_startWidth, _endWidth, along) / 2;
    const float solid = std::max(half - fringe, 0.0f);
    const Color color = Lerp(_startColor, _endColor, along);
    const Vec2 side = SideAt(index);
    const std::array<float, Across> offsets{-half - fringe, -solid, solid, half + fringe};
    for (int lane = 0; lane < Across; ++lane) {
      const bool isRim = lane == 0 || lane == Across - 1;
      const int added = mesh.AddVertex({.Position = _path[index] + side * offsets[lane],
                                        .Uv = uv.At({along, lane < Across / 2 ? 0 : 1}),
                                        .Color = isRim ? color.WithAlpha(0) : color});
      if (index == 0 || lane == 0) continue;
      mesh.AddTriangle(added - Across - 1, added - Across, added);
      mesh.AddTriangle(added, added - 1, added - Across - 1);
    }
  }
}

}  // namespace sprout
