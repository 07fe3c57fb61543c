/*
 * Moves a node along a cubic Bezier curve, one step a frame, in a routine owned by the runner.
 * Both FlyWithMatrix overloads feed the template Fly, and the point type picks the Place overload:
 * anchored position with local angles, or world position with world angles. Fly rests the node on
 * the start pose, steps it with eased progress, and rests it on the end pose.
 */
#include "ui/motion/MatrixAnimator.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Rotation.h"

namespace sprout {
namespace {

constexpr float WobbleRadiansPerSecond = 8;
constexpr float WobbleDegrees = 10;

// How far the curve's control points lie from its two ends, for each second of the flight.
constexpr Vec2 UiTakeOff{120, 60};
constexpr Vec2 UiApproach{-100, 40};
constexpr Vec3 SceneTakeOff{100, 50, 0};
constexpr Vec3 SceneApproach{-80, 30, 0};

void Place(Node& node, const MatrixAnimator::UiPoint& point) {
  node.SetAnchoredPosition(point.Position);
  node.SetLocalEulerAngles(point.EulerAngles);
}

void Place(Node& node, const MatrixAnimator::ScenePoint& point) {
  node.SetWorldPosition(point.Position);
  node.SetWorldEulerAngles(point.EulerAngles);
}

// Also sets the local scale to 1, so a scale the node had before the flight is lost.
template <class Point>
void Rest(Node& node, const Point& point) {
  Place(node, point);
  node.SetLocalScale(Vec3(1));
}

template <class Point, class Vector>
Routine Fly(Ref<Node> target, Point start, Point end, float duration, Vector takeOff, Vector approach) {
  Rest(*target, start);
  // The offsets grow with the duration: a UI flight of 0.5 seconds puts this point (60, 30) from
  // the start.
  const Vector firstControl = start.Position + takeOff * duration;
  const Vector secondControl = end.Position + approach * duration;
  const Quaternion startRotation = Quaternion::FromEuler(start.EulerAngles);
  const Quaternion endRotation = Quaternion::FromEuler(end.EulerAngles);

  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    // The node may be gone after the wait, so the reference is tested again before it is used.
    if (!target) co_return;
    elapsed += Time::Delta();
    // The last frame usually carries elapsed past the duration; the clamp keeps progress from
    // going beyond 1.
    const float progress = MatrixAnimator::EaseOutCubic(Clamp01(elapsed / duration));
    // The last factor shrinks the swing to nothing at the end. Halfway through, the cubic ease
    // gives 0.875, which leaves an eighth of the 10 degrees.
    const float wobble = std::sin(elapsed * WobbleRadiansPerSecond) * WobbleDegrees * (1 - progress);
    const Quaternion rotation =
        Quaternion::Blend(startRotation, endRotation, progress) * Quaternion::FromEuler({0, 0, wobble});
    const Vector position =
        MatrixAnimator::CalculateCubicBezierPoint(progress, start.Position, firstControl, secondControl, end.Position);
    Place(*target, Point{position, rotation.ToEuler()});
  }
  // Lands on the angles as they were given, not on angles converted back from a quaternion.
  Rest(*target, end);
}

}  // namespace

RoutineHandle MatrixAnimator::FlyWithMatrix(Ref<Node> target, UiPoint start, UiPoint end, float duration,
                                            Component& runner) {
  if (duration > 0) return runner.StartRoutine(Fly(target, start, end, duration, UiTakeOff, UiApproach));
  Rest(*target, end);
  return {};
}

RoutineHandle MatrixAnimator::FlyWithMatrix(Ref<Node> target, ScenePoint start, ScenePoint end, float duration,
                                            Component& runner) {
  if (duration > 0) return runner.StartRoutine(Fly(target, start, end, duration, SceneTakeOff, SceneApproach));
  Rest(*target, end);
  return {};
}

float MatrixAnimator::EaseOutCubic(float t) {
  return Eased(Ease::OutCubic, t);
}

}  // namespace sprout
