/*
 * Turns the device's rotation since a reference attitude into a smoothed offset for a node's
 * angles or position. Enabling takes the reference and subscribes to the manager, whose calls
 * smooth the angles, recentre the reference if wanted, and hand the result to Follow.
 */
#include "ui/effects/sensors/GyroscopeControllers.h"

#include "engine/core/Time.h"
#include "ui/effects/sensors/GyroscopeMgr.h"

namespace sprout {
namespace {

constexpr float RollShare = 0.5f;

// In the scene's left-handed axes.
Quaternion DeviceAttitude() {
  const Quaternion attitude = MotionSensors::Get().Attitude;
  // Negating z and w is the same rotation as negating x and y, which mirrors the z axis.
  return {attitude.x, attitude.y, -attitude.z, -attitude.w};
}

float AngleAbout(GyroAxisMapping axis, Vec3 angles) {
  return axis >= GyroAxisMapping::Pitch && axis <= GyroAxisMapping::Roll ? angles[int(axis)] : 0;
}

}  // namespace

void GyroscopeFollower::OnEnable() {
  TakeReference();
  GyroscopeMgr::Instance()->AddUpdater({this, &GyroscopeFollower::OnGyroscope});
}

void GyroscopeFollower::OnDisable() {
  if (GyroscopeMgr::HasInstance()) GyroscopeMgr::Instance()->RemoveUpdater({this, &GyroscopeFollower::OnGyroscope});
}

void GyroscopeFollower::TakeReference() {
  _baseRotation = DeviceAttitude();
  _currentEulerAngles = Vec3(0);
  _stillTimer = 0;
}

void GyroscopeFollower::OnGyroscope(Vec3) {
  // The conjugate is the inverse only for a unit quaternion.
  const Quaternion inverse{-_baseRotation.x, -_baseRotation.y, -_baseRotation.z, _baseRotation.w};
  const Vec3 angles = (inverse * DeviceAttitude()).ToEuler();
  // The exponential makes the smoothing independent of the frame rate: at speed 20 and 1/60 s it
  // covers about 28% of the gap.
  _currentEulerAngles = Lerp(_currentEulerAngles, angles, 1 - std::exp(-_followSpeed * Time::Delta()));
  if (_enableRecenter) Recenter();
  Follow(_currentEulerAngles);
}

void GyroscopeFollower::Recenter() {
  const Vec3 rate = GyroscopeMgr::Instance()->RotationRate();
  if (glm::dot(rate, rate) >= _deadZoneThreshold * _deadZoneThreshold) {
    _stillTimer = 0;
    return;
  }
  _stillTimer += Time::Delta();
  if (_stillTimer < _recenterDelay) return;
  // As the reference nears the present attitude the angles shrink, so the node drifts back to its
  // rest.
  _baseRotation = Quaternion::Slerp(_baseRotation, DeviceAttitude(), _recenterSpeed * Time::Delta());
}

void GyroscopeEulerController::OnEnable() {
  _baseEulerAngles = GetNode().LocalEulerAngles();
  GyroscopeFollower::OnEnable();
}

void GyroscopeEulerController::Follow(Vec3 angles) {
  // Yaw turns the node about x and pitch about y. With the default limit of 0 for z, the halved
  // roll has no effect.
  const Vec3 offset = Vec3(angles.y, -angles.x, RollShare * angles.z) * Gain();
  GetNode().SetLocalEulerAngles(_baseEulerAngles + glm::clamp(offset, -_maxEulerOffset, _maxEulerOffset));
}

void GyroscopePositionController::OnEnable() {
  // Follow does nothing until RefreshBasePosition has taken a rest position.
  _isUnlock = false;
  _delay.Start(_isDelay ? _delayTime : 0, {this, &GyroscopePositionController::RefreshBasePosition});
  GyroscopeFollower::OnEnable();
}

void GyroscopePositionController::RefreshBasePosition() {
  _basePosition = GetNode().LocalPosition();
  TakeReference();
  _isUnlock = true;
}

void GyroscopePositionController::Follow(Vec3 angles) {
  if (!_isUnlock) return;
  Vec2 offset = Vec2(AngleAbout(_xAxisMapping, angles), AngleAbout(_yAxisMapping, angles)) * Gain();
  // Scaling before the clamp keeps more of the direction: with limits 50 and 30 the reach is 58.3,
  // so (100, 100) becomes (41.2, 41.2) and then (41.2, 30).
  const float reach = glm::length(_maxOffset);
  if (glm::length(offset) > reach) offset *= reach / glm::length(offset);
  GetNode().SetLocalPosition(_basePosition + Vec3(glm::clamp(offset, -_maxOffset, _maxOffset), 0));
}

}  // namespace sprout
