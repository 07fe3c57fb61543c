#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singletons.h"
#include "engine/motion/Rotation.h"

namespace sprout {

// The device's gyroscope and accelerometer, as last fed by whoever has them. With none, as on a desktop, the device
// lies still: its attitude is the identity.
struct MotionSensors {
  static MotionSensors& Get() { return Singletons::Get<MotionSensors>(); }

  // What the game asks of the gyroscope.
  bool IsGyroscopeOn = false;
  float UpdateInterval = 0;

  bool HasGyroscope = false;
  // In the device's own, right-handed axes.
  Quaternion Attitude;
  // In radians a second.
  Vec3 RotationRate{0};
  Vec3 UnbiasedRotationRate{0};
  // In g.
  Vec3 Gravity{0};
  Vec3 Acceleration{0};
};

}  // namespace sprout
