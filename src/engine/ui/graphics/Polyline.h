#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// A line through a list of points, whose width and colour may change along it. It needs no canvas.
class Polyline : public Graphic {
 public:
  Polyline() : Graphic(/*takesTouches=*/false) {}

  std::span<const Vec2> Points() const { return _points; }
  void SetPoints(std::span<const Vec2> points);
  // Whether the points are in world space and not the node's. The width is always in the node's.
  void SetInWorldSpace(bool inWorldSpace);
  // Joins the last point to the first.
  void SetClosed(bool closed);
  void SetWidths(float start, float end);
  // Stretched along the line, its left side at the start. Without one the line is solid, with soft edges.
  void SetSprite(std::shared_ptr<Sprite> sprite);

  std::optional<int> WorldSortOrder() const override { return _sortOrder; }

 protected:
  void BuildMesh(Mesh& mesh) override;
  void BeforeBatching() override;

 private:
  // Fills _path with the points in the node's space, without repeats, and gives its length.
  float TracePath();
  // From a point of the path to the left edge of a line 2 units wide.
  Vec2 SideAt(size_t index) const;

  std::vector<Vec2> _points;
  bool _inWorldSpace = false;
  bool _closed = false;
  float _startWidth = 8;
  float _endWidth = 8;
  Color _startColor;
  Color _endColor;
  std::shared_ptr<Sprite> _sprite;
  int _sortOrder = 0;
  std::vector<Vec2> _path;
  uint32_t _tracedPose = 0;

  FIELDS_DERIVED(Polyline, Graphic, _points, _inWorldSpace, _closed, _startWidth, _endWidth, _startColor, _endColor,
                 _sprite, _sortOrder)
};

}  // namespace sprout
