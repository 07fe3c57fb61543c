#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace sprout {

// Counts sideways shakes of the device, and tells when enough have come in quick succession.
class AccelerationListener : public Component {
 public:
  // The rise from one frame to the next, in g, that is a shake.
  static constexpr float ACCELERATION_THRESHOLD = 0.75f;

  void ResetData();
  int CurActiveCount() const { return _curActiveCount; }

  bool isVibrator = true;
  int ActiveCount = 1;
  Callback<> AccelerationComplete;
  // At every shake.
  Callback<> SingeAcceleration;

 private:
  void Update() override;
  void Acccelerating();

  float _lastAcceleration = 0;
  int _curActiveCount = 0;
  float _listennerCD = 0;
  float _shakeCD = 0;

  FIELDS_DERIVED(AccelerationListener, Component, isVibrator, ActiveCount)
};

}  // namespace sprout
