/*
 * Simulates a chain of world-space points that follow a root node, and draws it as a line. Init
 * sizes the chain and records the root's resting angle; after that UpdateLineRend runs once an
 * update, places the first point on the root, and lets Follow pull the others along from the root
 * outwards. Before Init the root is empty, and both ResetPos and UpdateLineRend return at once.
 */
#include "ui/motion/Tentacle2D.h"

#include "engine/core/Time.h"
#include "engine/motion/Direction.h"
#include "engine/motion/Smoothing.h"

namespace sprout {
namespace {

constexpr float SecondsPerSmoothUnit = 0.01f;

}  // namespace

void Tentacle2D::Init() {
  // Screens call this at every opening; the angle of a root caught in mid-wiggle must not become its rest.
  if (!_targetDir || !wiggle) {
    // Brings the angles into 0 up to 360, so -30 is kept as 330.
    constexpr float FullTurn = 360;
    _defaultAngle = glm::mod(GetNode().LocalEulerAngles(), FullTurn);
  }
  _targetDir = GetNode();
  segmentPoses.assign(std::max(length, 0), Vec3(0));
  _segmentV = segmentPoses;
  if (lineRend) lineRend->SetInWorldSpace(true);
  ResetPos();
}

void Tentacle2D::ResetPos() {
  if (!_targetDir) return;
  _targetDir->SetLocalEulerAngles(_defaultAngle);
  const Vec3 hang = Hang();
  for (size_t index = 0; index < segmentPoses.size(); ++index) {
    segmentPoses[index] = index == 0 ? _targetDir->WorldPosition() : segmentPoses[index - 1] + hang;
  }
  PushPoints();
}

void Tentacle2D::UpdateLineRend() {
  if (!_targetDir || segmentPoses.empty()) return;
  // The root turns before Hang is read, so the chain hangs by this frame's angle.
  if (wiggle) {
    const float swing = wiggleMagnitude * std::sin(Time::Scaled() * wiggleSpeed);
    _targetDir->SetLocalEulerAngles(_defaultAngle + Vec3(0, 0, swing));
  }
  segmentPoses[0] = _targetDir->WorldPosition();
  const Vec3 hang = Hang();
  for (size_t index = 1; index < segmentPoses.size(); ++index) {
    Follow(index, hang);
  }
  PushPoints();
}

// The point before this one has already moved this frame, so the order of the calls matters.
void Tentacle2D::Follow(size_t index, Vec3 hang) {
  const Vec3 leader = segmentPoses[index - 1];
  Vec3& point = segmentPoses[index];
  const bool hangs = trailSpeed > 0;
  const Vec3 goal = leader + (hangs ? hang : DirectionOf(point - leader) * targetDist);
  // With a trailSpeed of 10, the point at index 3 gets 0.3 seconds on top of the base time.
  const float smoothTime = _smoothSpeed * SecondsPerSmoothUnit + (hangs ? float(index) / trailSpeed : 0);
  point = SmoothDamp(point, goal, _segmentV[index], smoothTime, Time::Delta());
  // Smoothing can stretch or squeeze the link; this puts the point back at targetDist from its
  // leader.
  if (HasFixedLength) point = leader + DirectionOf(point - leader) * targetDist;
}

Vec3 Tentacle2D::Hang() const {
  // Column 1 of the world matrix is the node's up axis, so the chain follows the root's tilt.
  return -DirectionOf(Vec3(_targetDir->WorldMatrix()[1])) * targetDist;
}

void Tentacle2D::PushPoints() {
  _linePoints.assign(segmentPoses.begin(), segmentPoses.end());
  if (lineRend) lineRend->SetPoints(_linePoints);
}

}  // namespace sprout
