#pragma once

#include "engine/core/Callback.h"
#include "engine/input/MotionSensors.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

// Keeps the gyroscope on while anyone listens, and calls the listeners every frame, newest first, with the gravity.
class GyroscopeMgr : public MgrMonoBase<GyroscopeMgr> {
 public:
  MotionSensors& Gyroscope() const { return MotionSensors::Get(); }
  bool IsAvailable() const { return Gyroscope().HasGyroscope; }
  // Unbiased where the device says so.
  Vec3 RotationRate() const;

  void AddUpdater(Callback<Vec3> listener);
  void RemoveUpdater(const Callback<Vec3>& listener);

 protected:
  void InitMgr() override {}

 private:
  void Update() override;
  void CheckEnable();

  std::vector<Callback<Vec3>> _updateList;
};

}  // namespace sprout
