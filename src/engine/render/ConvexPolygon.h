#pragma once

#include <array>
#include <span>

#include "engine/render/Mesh.h"

namespace sprout {

// The side of a line that `Inward` points to.
struct HalfPlane {
  Vec2 Point{0};
  Vec2 Inward{0};

  // The four whose common part is the rectangle.
  static std::array<HalfPlane, 4> Around(const Rect& rect);
};

// What is left of a triangle after a few straight cuts.
class ConvexPolygon {
 public:
  ConvexPolygon(const Vertex& first, const Vertex& second, const Vertex& third) : _corners{first, second, third} {}

  // Up to four cuts in all.
  void KeepWithin(std::span<const HalfPlane> sides);
  // In order round the polygon; none when nothing is left.
  std::span<const Vertex> Corners() const { return {_corners.data(), _count < 3 ? 0 : _count}; }

 private:
  static constexpr size_t Capacity = 8;

  void Cut(const HalfPlane& side);

  std::array<Vertex, Capacity> _corners;
  size_t _count = 3;
};

}  // namespace sprout
