#pragma once

#include "engine/core/Callback.h"

namespace sprout {

// Turns the jumps of a load into a progress that rises smoothly: slowly at first, faster as it fills, never too far.
class LoadingProgressDriver : public Object {
 public:
  // In progress a second, when empty and when full.
  struct Config {
    float MinSpeed = 0;
    float MaxSpeed = 0;
  };

  // Reports at once, and then in every frame.
  void Start(Callback<float> onProgressChanged, Config config, float initialProgress);
  void Stop(bool snapToTarget);
  // Never lowers it.
  void SetTargetProgress(float progress);
  bool IsReached(float progress, float tolerance) const { return _displayProgress >= progress - tolerance; }

  float TargetProgress() const { return _targetProgress; }
  float DisplayProgress() const { return _displayProgress; }

 private:
  void Update();

  Callback<float> _onProgressChanged;
  Config _config;
  float _targetProgress = 0;
  float _displayProgress = 0;
  bool _isRunning = false;
};

}  // namespace sprout
