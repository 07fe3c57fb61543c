#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace sprout {

// Places a pop-up box beside something, and keeps it within its parent. The box is anchored to the parent's centre, and
// both have their pivots in the middle. Points count from the parent's lower left corner.
class AdjustBox {
 public:
  // `defaultPos` is the side that the box prefers on each axis: -1, 0 or 1. With no camera, each node is seen through
  // that of its canvas.
  AdjustBox(Ref<Camera> camera, Ref<Node> parent, Ref<Node> box, glm::ivec2 defaultPos = {0, 0})
      : _camera(camera), _parentRectTransform(parent), _boxRectTransform(box), _defaultPos(defaultPos) {}

  // Added to every point.
  Vec2 ExpendDistance() const { return _expendDistance; }
  void SetExpendDistance(Vec2 distance) { _expendDistance = distance; }

  // `camera` is the one that sees `clicked`, if not the box's own. With `isBorder` the box goes just above it, or just
  // below when there is no room.
  void AutoController(const Node& clicked, Ref<Camera> camera = {}, bool isBorder = false);
  void AutoController(const Node& clicked, Vec2 expendDistance, Ref<Camera> camera = {}, bool isBorder = false);
  void AutoController(Vec2 point);
  // Each moves a coordinate by half the box towards the preferred side.
  float HorizontalControl(float boxWidth, float x) const { return x + float(_defaultPos.x) * boxWidth / 2; }
  float VerticalControl(float boxHeight, float y) const { return y + float(_defaultPos.y) * boxHeight / 2; }

 private:
  Ref<Camera> _camera;
  Ref<Node> _parentRectTransform;
  Ref<Node> _boxRectTransform;
  glm::ivec2 _defaultPos;
  Vec2 _expendDistance{0};
};

}  // namespace sprout
