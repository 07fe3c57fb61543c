#pragma once

#include "engine/motion/Rotation.h"
#include "engine/scene/Component.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// The base of what follows the device's rotation away from a reference, which creeps after a device that is held still.
class GyroscopeFollower : public Component {
 protected:
  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override;

  // Every frame, with the smoothed rotation in degrees.
  virtual void Follow(Vec3 angles) = 0;
  void TakeReference();
  // The sensitivity, with the sign of the mapping.
  float Gain() const { return _inverseMapping ? -_sensitivity : _sensitivity; }

 private:
  void OnGyroscope(Vec3 gravity);
  void Recenter();

  float _sensitivity = 1;
  float _followSpeed = 20;
  bool _inverseMapping = true;
  bool _enableRecenter = true;
  // In radians a second.
  float _deadZoneThreshold = 0.05f;
  float _recenterSpeed = 3;
  float _recenterDelay = 0.3f;

  Quaternion _baseRotation;
  float _stillTimer = 0;
  Vec3 _currentEulerAngles{0};

  FIELDS_DERIVED(GyroscopeFollower, Component, _sensitivity, _followSpeed, _inverseMapping, _enableRecenter,
                 _deadZoneThreshold, _recenterSpeed, _recenterDelay)
};

// Tilts its node with the device.
class GyroscopeEulerController : public GyroscopeFollower {
 protected:
  void OnEnable() override;
  void Follow(Vec3 angles) override;

 private:
  Vec3 _maxEulerOffset{15, 15, 0};
  Vec3 _baseEulerAngles{0};

  FIELDS_DERIVED(GyroscopeEulerController, GyroscopeFollower, _maxEulerOffset)
};

enum class GyroAxisMapping { Pitch, Yaw, Roll };
ENUM_NAMES(GyroAxisMapping, Pitch, Yaw, Roll)

// Shifts its node with the device, for parallax.
class GyroscopePositionController : public GyroscopeFollower {
 public:
  // Takes the node's position and the device's attitude as the new rest.
  void RefreshBasePosition();

 protected:
  void OnEnable() override;
  void Follow(Vec3 angles) override;

 private:
  Vec2 _maxOffset{50, 30};
  // Lets an entrance end before the rest is taken.
  bool _isDelay = false;
  float _delayTime = 0.75f;
  GyroAxisMapping _xAxisMapping = GyroAxisMapping::Yaw;
  GyroAxisMapping _yAxisMapping = GyroAxisMapping::Pitch;

  Vec3 _basePosition{0};
  bool _isUnlock = false;
  TimerSlot _delay;

  FIELDS_DERIVED(GyroscopePositionController, GyroscopeFollower, _maxOffset, _isDelay, _delayTime, _xAxisMapping,
                 _yAxisMapping)
};

}  // namespace sprout
