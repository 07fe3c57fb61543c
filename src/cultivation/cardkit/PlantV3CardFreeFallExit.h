#pragma once

#include "engine/flow/Task.h"
#include "engine/scene/Component.h"

namespace sprout {

// Lets its object fall off the screen: a random push up and sideways, gravity, drag and spin. It neither hides nor
// destroys the object; its owner does that once the fall is over.
class PlantV3CardFreeFallExit : public Component {
 public:
  float MaxDuration() const { return _maxDuration; }
  // A negative length is 0.
  void SetMaxDuration(float seconds);
  bool IsPlaying() const { return _isPlaying; }

  // Ends when the fall has lasted MaxDuration, or the object is gone; at once while another fall plays.
  Task<> PlayAsync();
  // The same angle between -180 and 180 degrees.
  static float NormalizeAngle(float degrees);

 protected:
  // A layout's negative length becomes 0, as the setter's does.
  void Awake() override { SetMaxDuration(_maxDuration); }

 private:
  // Local units a second, downwards, sideways and upwards.
  float _downwardSpeedMin = 1400;
  float _downwardSpeedMax = 2200;
  float _horizontalSpeedMin = -420;
  float _horizontalSpeedMax = 420;
  float _upwardLiftMin = 180;
  float _upwardLiftMax = 520;
  float _gravity = 3600;
  // Shares lost a second.
  float _airDrag = 0.25f;
  float _angularDrag = 0.85f;
  // Degrees a second.
  float _angularSpeedMin = -360;
  float _angularSpeedMax = 360;
  float _maxDuration = 1.1f;
  // Real time, so that a fall goes on while the game is paused.
  bool _useUnscaledTime = true;

  bool _isPlaying = false;

  FIELDS_DERIVED(PlantV3CardFreeFallExit, Component, _downwardSpeedMin, _downwardSpeedMax, _horizontalSpeedMin,
                 _horizontalSpeedMax, _upwardLiftMin, _upwardLiftMax, _gravity, _airDrag, _angularDrag,
                 _angularSpeedMin, _angularSpeedMax, _maxDuration, _useUnscaledTime)
};

}  // namespace sprout
