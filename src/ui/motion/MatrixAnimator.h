#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// Flies a node from one pose to another along a curve, slowing down, with a wobble that dies away.
class MatrixAnimator {
 public:
  // An anchored position and local angles, in degrees.
  struct UiPoint {
    Vec2 Position{0};
    Vec3 EulerAngles{0};

    static UiPoint Of(const Node& marker) { return {marker.AnchoredPosition(), marker.LocalEulerAngles()}; }
  };

  // A position and angles in the world.
  struct ScenePoint {
    Vec3 Position{0};
    Vec3 EulerAngles{0};
  };

  // The flight is a routine of `runner`, and stops where it is when that does. With no duration the node lands at
  // once and the handle is empty.
  static RoutineHandle FlyWithMatrix(Ref<Node> target, UiPoint start, UiPoint end, float duration, Component& runner);
  static RoutineHandle FlyWithMatrix(Ref<Node> target, ScenePoint start, ScenePoint end, float duration,
                                     Component& runner);

  template <class Point>
  static Point CalculateCubicBezierPoint(float t, Point p0, Point p1, Point p2, Point p3) {
    const float left = 1 - t;
    return left * left * left * p0 + 3 * left * left * t * p1 + 3 * left * t * t * p2 + t * t * t * p3;
  }
  static float EaseOutCubic(float t);
};

}  // namespace sprout
