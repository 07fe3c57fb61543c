#pragma once

#include "engine/core/Singletons.h"

namespace sprout {

// The device's vibration motor.
class VibratorImp {
 public:
  static VibratorImp* Instance() { return &Singletons::Get<VibratorImp>(); }

  virtual ~VibratorImp() = default;

  // For `duration` milliseconds, at an amplitude from 1 to 255.
  virtual void Vibrator_Normal(float duration, int scale);
  // For `ms` milliseconds, at the default strength.
  virtual void StartVibrator(int ms);
};

}  // namespace sprout
